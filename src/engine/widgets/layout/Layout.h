// Sizes and arranges widgets. This happens before each frame is drawn, or at once on request.
#pragma once

namespace lodestep {

class Node;

// A component that knows how much room its content needs.
class SizeSource {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;

protected:
    ~SizeSource() = default;
};

// Runs the size fitters and layout groups of the node and of its active descendants.
void LayOutNow(Node& node);

}  // namespace lodestep
