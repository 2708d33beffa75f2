#include "engine/widgets/layout/SizeFitter.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/layout/Layout.h"

namespace lodestep {

void SizeFitter::DescribeFields(Fields& fields) {
    fields("width", m_FitsWidth);
    fields("height", m_FitsHeight);
}

void SizeFitter::FitWidth() {
    if (const auto* source = m_FitsWidth ? GetNode().FindComponent<SizeSource>() : nullptr) {
        GetNode().SetWidth(source->PreferredWidth());
    }
}

void SizeFitter::FitHeight() {
    if (const auto* source = m_FitsHeight ? GetNode().FindComponent<SizeSource>() : nullptr) {
        GetNode().SetHeight(source->PreferredHeight());
    }
}

void SizeFitter::Fit() {
    FitWidth();
    FitHeight();
}

}  // namespace lodestep
