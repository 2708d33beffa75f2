/*
 * Keeps the current level and passes each change on to the preferences and the frame rate, saving
 * before applying. InitQuality takes the same path.
 */
#include "core/settings/QualityManager.h"

#include "core/settings/PlayerPrefsManager.h"
#include "engine/objects/Time.h"

namespace lodestep {
namespace {

constexpr int kSavingFrameRate = 30;
constexpr int kFullFrameRate = 60;

}  // namespace

QualityManager& QualityManager::Instance() {
    static QualityManager instance;
    return instance;
}

void QualityManager::InitQuality() {
    const auto saved = static_cast<QUALITY_LEVEL>(PlayerPrefsManager::Instance().GetQualityLevel());
    // Without this reset, a second call with an unchanged level would be skipped by
    // SetQualityLevel and not applied.
    m_QualityLevel = QUALITY_LEVEL::None;
    SetQualityLevel(saved == QUALITY_LEVEL::None ? QUALITY_LEVEL::Middle : saved);
}

void QualityManager::SetQualityLevel(QUALITY_LEVEL level) {
    if (level != m_QualityLevel) {
        m_QualityLevel = level;
        SaveQualityLevel();
        ApplyQuality();
    }
}

void QualityManager::SaveQualityLevel() const {
    PlayerPrefsManager::Instance().SetQualityLevel(static_cast<int>(m_QualityLevel));
}

// Medium gives 30 frames a second, Middle and Perfect 60; any other value leaves the target as it
// was.
void QualityManager::ApplyQuality() const {
    if (m_QualityLevel == QUALITY_LEVEL::Medium) {
        Time::SetTargetFrameRate(kSavingFrameRate);
    } else if (m_QualityLevel == QUALITY_LEVEL::Middle ||
               m_QualityLevel == QUALITY_LEVEL::Perfect) {
        Time::SetTargetFrameRate(kFullFrameRate);
    }
}

}  // namespace lodestep
