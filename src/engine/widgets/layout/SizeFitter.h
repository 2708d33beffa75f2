// Sizes its node to the text or layout group on it.
#pragma once

#include "engine/objects/Component.h"

namespace lodestep {

enum class FitMode { Unconstrained, PreferredSize };

class SizeFitter : public Component {
public:
    void DescribeFields(Fields& fields) override;

    void SetHorizontalFit(FitMode mode) { m_FitsWidth = mode == FitMode::PreferredSize; }
    void SetVerticalFit(FitMode mode) { m_FitsHeight = mode == FitMode::PreferredSize; }

    // These resize the node at once, on the axes that are fitted.
    void FitWidth();
    void FitHeight();
    void Fit();

private:
    bool m_FitsWidth = false;
    bool m_FitsHeight = true;
};

}  // namespace lodestep
