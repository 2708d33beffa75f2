#include "engine/widgets/layout/Layout.h"

#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/SizeFitter.h"

namespace lodestep {

// Widths go down the tree and heights come back up, as a text's height follows from its width.
void LayOutNow(Node& node) {
    LayoutGroup* group = FindEnabled<LayoutGroup>(node);
    if (group) {
        group->SizeChildren();
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).Active()) {
            LayOutNow(node.Child(i));
        }
    }
    if (SizeFitter* fitter = FindEnabled<SizeFitter>(node)) {
        fitter->Fit();
    }
    if (group) {
        group->PlaceChildren();
    }
}

}  // namespace lodestep
