#include "engine/widgets/pointer/HitTest.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HeldTrees.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/pointer/PointerRouter.h"

namespace lodestep {
namespace {

// Visits the hits in drawing order.
void VisitHits(const Node& node, Vector2 point, const auto& visit) {
    if (!node.Active() || HeldTrees::IsHeld(node)) {
        return;
    }
    if (ContainsScreenPoint(node, point)) {
        node.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.IsRunning() && graphic.TouchTarget()) {
                visit(graphic);
            }
        });
    } else if (node.ChildCount() == 0 || FindEnabled<Mask>(node)) {
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        VisitHits(node.Child(i), point, visit);
    }
}

void VisitHits(Vector2 point, const auto& visit) {
    for (const Canvas* canvas : Canvas::All()) {
        VisitHits(canvas->GetNode(), point, visit);
    }
}

}  // namespace

Handle<Graphic> TopGraphicAt(Vector2 point) {
    Handle<Graphic> top;
    VisitHits(point, [&](Graphic& graphic) { top = graphic; });
    return top;
}

std::vector<Handle<Graphic>> GraphicsAt(Vector2 point) {
    std::vector<Handle<Graphic>> hits;
    VisitHits(point, [&](Graphic& graphic) { hits.emplace(hits.begin(), graphic); });
    return hits;
}

bool IsPointerOverUi() {
    return PointerRouter::PressedOverUi() ||
           static_cast<bool>(TopGraphicAt(Input::MousePosition()));
}

}  // namespace lodestep
