#include "presentation/Presentation.h"

namespace lodestep {

void RegisterPresentation() {}

void ConnectPresentation() {}

void ForgetPresentation() {}

}  // namespace lodestep
