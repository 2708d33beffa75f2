// The graphics quality level: saved between runs, and applied as a target frame rate.
#pragma once

namespace lodestep {

enum class QUALITY_LEVEL { None = -1, Medium = 0, Middle = 1, Perfect = 2 };

class QualityManager {
public:
    static QualityManager& Instance();

    // Takes up the saved level, or Middle on a first run.
    void InitQuality();

    QUALITY_LEVEL QualityLevel() const { return m_QualityLevel; }
    // A change is saved and applied.
    void SetQualityLevel(QUALITY_LEVEL level);
    void SaveQualityLevel() const;
    void ApplyQuality() const;

private:
    QUALITY_LEVEL m_QualityLevel = QUALITY_LEVEL::None;
};

}  // namespace lodestep
