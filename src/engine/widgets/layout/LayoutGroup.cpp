#include "engine/widgets/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/WidgetTree.h"

namespace lodestep {
namespace {

// Rounding must not cost a grid that fits exactly its last column.
constexpr float kColumnTolerance = 0.01f;

void ForEachMember(const Node& group, const auto& visit) {
    for (int i = 0; i < group.ChildCount(); ++i) {
        Node& child = group.Child(i);
        if (child.Active() && !child.IsDoomed() && !FindEnabled<IgnoreLayout>(child)) {
            visit(child);
        }
    }
}

// Puts the child's rectangle at `corner`, whatever its anchors and pivot are.
void MoveCornerTo(Node& child, Vector2 corner) {
    const Vector3 position{corner - child.LocalRect().Min(), child.LocalPosition().z};
    if (!NearlyEqual(position, child.LocalPosition())) {
        child.SetLocalPosition(position);
    }
}

}  // namespace

void LayoutGroup::DescribeFields(Fields& fields) {
    fields("spacing", m_Spacing);
    fields("align", m_Alignment);
    fields("padding", m_Padding);
}

Rect LayoutGroup::Interior() const {
    const Rect& rect = GetNode().LocalRect();
    return Rect::FromCorners(rect.Min() + m_Padding.m_LeftBottom,
                             rect.Max() - m_Padding.m_RightTop);
}

Rect LayoutGroup::Aligned(Vector2 size, const Rect& room) const {
    const Vector2 corner = room.Min() + (room.Size() - size) * AnchorOf(m_Alignment);
    return {corner.x, corner.y, size.x, size.y};
}

void LineLayout::DescribeFields(Fields& fields) {
    LayoutGroup::DescribeFields(fields);
    fields("stretch", m_Stretch);
}

void LineLayout::SizeChildren() {
    if (m_Stretch) {
        ForEachMember(GetNode(), [&](Node& child) {
            Vector2 size = child.Size();
            size[m_Across] = Interior().Size()[m_Across];
            child.SetSize(size);
        });
    }
}

Vector2 LineLayout::ContentSize() const {
    Vector2 size{0.0f};
    float gap = 0;
    ForEachMember(GetNode(), [&](const Node& child) {
        size[m_Along] += gap + child.Size()[m_Along];
        size[m_Across] = std::max(size[m_Across], child.Size()[m_Across]);
        gap = m_Spacing[m_Along];
    });
    return size;
}

void LineLayout::PlaceChildren() {
    const Rect content = Aligned(ContentSize(), Interior());
    float used = 0;
    ForEachMember(GetNode(), [&](Node& child) {
        const Vector2 size = child.Size();
        const Vector2 inLine{content.x + used, content.Max().y - used - size.y};
        Vector2 corner = Aligned(size, content).Min();
        corner[m_Along] = inLine[m_Along];
        MoveCornerTo(child, corner);
        used += size[m_Along] + m_Spacing[m_Along];
    });
}

void GridLayout::DescribeFields(Fields& fields) {
    LayoutGroup::DescribeFields(fields);
    fields("cell", m_CellSize);
    fields("columns", m_Columns);
}

int GridLayout::ColumnCount() const {
    const float room = Interior().width + m_Spacing.x + kColumnTolerance;
    return m_Columns > 0 ? m_Columns : std::max(1, FloorToInt(room / (m_CellSize.x + m_Spacing.x)));
}

Vector2 GridLayout::ContentSize() const {
    int cells = 0;
    ForEachMember(GetNode(), [&](const Node&) { ++cells; });
    if (cells == 0) {
        return Vector2(0.0f);
    }
    const int columns = std::min(cells, ColumnCount());
    const int rows = (cells + columns - 1) / columns;
    return Vector2(columns, rows) * (m_CellSize + m_Spacing) - m_Spacing;
}

void GridLayout::SizeChildren() {
    ForEachMember(GetNode(), [&](Node& child) { child.SetSize(m_CellSize); });
}

void GridLayout::PlaceChildren() {
    const Rect content = Aligned(ContentSize(), Interior());
    const Vector2 first{content.x, content.Max().y - m_CellSize.y};
    const int columns = ColumnCount();
    int index = 0;
    ForEachMember(GetNode(), [&](Node& child) {
        const Vector2 cell(index % columns, -(index / columns));
        MoveCornerTo(child, first + cell * (m_CellSize + m_Spacing));
        ++index;
    });
}

}  // namespace lodestep
