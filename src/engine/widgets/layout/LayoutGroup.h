// Components that place their node's active children in a column, a row or a grid.
#pragma once

#include "engine/objects/Component.h"
#include "engine/templates/Margins.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/layout/Layout.h"

namespace lodestep {

// Keeps a node where it is although its parent has a layout group.
class IgnoreLayout : public Component {};

class LayoutGroup : public Component, public SizeSource {
public:
    void DescribeFields(Fields& fields) override;

    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize().y; }

    // The two steps of LayOutNow, before and after the children lay themselves out.
    virtual void SizeChildren() = 0;
    virtual void PlaceChildren() = 0;

protected:
    // The size of the arranged children, without padding.
    virtual Vector2 ContentSize() const = 0;

    // The node's rectangle less the padding.
    Rect Interior() const;
    // A box of this size within `room`, by the group's alignment.
    Rect Aligned(Vector2 size, const Rect& room) const;

    Vector2 m_Spacing{0.0f};

private:
    Vector2 PreferredSize() const {
        return ContentSize() + m_Padding.m_LeftBottom + m_Padding.m_RightTop;
    }

    Margins m_Padding;
    Alignment m_Alignment = Alignment::TopLeft;
};

// Children keep their own size along the line.
class LineLayout : public LayoutGroup {
public:
    void DescribeFields(Fields& fields) override;
    void SizeChildren() override;
    void PlaceChildren() override;

protected:
    // 0 for x, 1 for y.
    explicit LineLayout(int axis) : m_Along(axis), m_Across(1 - axis) {}
    Vector2 ContentSize() const override;

private:
    int m_Along;
    int m_Across;
    // Children fill the group across the line.
    bool m_Stretch = false;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

// Cells of one size, in reading order.
class GridLayout : public LayoutGroup {
public:
    void DescribeFields(Fields& fields) override;
    void SizeChildren() override;
    void PlaceChildren() override;

protected:
    Vector2 ContentSize() const override;

private:
    int ColumnCount() const;

    Vector2 m_CellSize{100.0f};
    // 0 for as many as fit.
    int m_Columns = 0;
};

}  // namespace lodestep
