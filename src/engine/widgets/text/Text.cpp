/*
 * Fits a TextBlock to its node: the block does the measuring, layout and drawing, and the node
 * supplies the rectangle.
 */
#include "engine/widgets/text/Text.h"

#include "engine/templates/Fields.h"

namespace lodestep {

void Text::DescribeFields(Fields& fields) {
    Graphic::DescribeFields(fields);
    m_Block.DescribeFields(fields);
}

float Text::PreferredWidth() const {
    return m_Block.Measure().x;
}

float Text::PreferredHeight() const {
    // Depends on the node's present width, so a new width can change the answer.
    return m_Block.Measure(GetNode().Size().x).y;
}

const TextLayout& Text::Layout() const {
    return m_Block.LayOut(GetNode().LocalRect());
}

void Text::Draw(Batcher& batcher, const Feedback& feedback) const {
    m_Block.Draw(batcher, GetNode().LocalRect(), {ToScreen(feedback), GetColor(), Tint(feedback)});
}

}  // namespace lodestep
