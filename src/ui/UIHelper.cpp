/*
 * Helpers with which views find nodes, show sprites, build texts, grey images and run fades. The
 * sprite setters all go through ShowSprite, which leaves the target alone on a miss; they differ
 * in the atlases they try and in whether they warn. Table texts come from GetLanguageText, which
 * looks up, formats and then inserts line breaks, and the offline and day texts are built on it. A
 * fade keeps its state in a repeating timer's callback, which removes its own timer at the end.
 */
#include "ui/UIHelper.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "content/ResDef.h"
#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/text/LanguageDesc.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "core/Duration.h"
#include "core/TimerManager.h"
#include "engine/base/Strings.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

// The material is loaded by its own name but recognised on an image by its shader's name, so the
// two constants have to describe the same material.
constexpr std::string_view kGreyMaterial = "DefaultGrey";
constexpr std::string_view kGreyShader = "UI/Default Grey";
// From this many days on, OfflineText stops counting and uses one fixed text.
constexpr int kDaysInLongestMonth = 31;
// Shorter than the fixed step, so a fade moves on every step.
constexpr float kFadePeriod = 0.01f;

template <class Target>
bool ShowSprite(Handle<Target> target, std::string_view atlasName, std::string_view spriteName) {
    // An empty target skips the load altogether and counts as a miss.
    const SpritePtr sprite =
        target ? ResourcesManager::Instance().LoadUISprite(atlasName, spriteName) : nullptr;
    if (sprite) {
        // Reached only with a sprite in hand, so a miss keeps the picture already shown.
        target->SetSprite(sprite);
    }
    return sprite != nullptr;
}

template <class Target>
bool ShowSpriteOrWarn(Handle<Target> target, std::string_view atlasName,
                      std::string_view spriteName) {
    const bool shown = ShowSprite(target, atlasName, spriteName);
    // An empty target or an empty name still returns false, but silently: neither says anything
    // about the atlas.
    if (!shown && target && !spriteName.empty()) {
        Debuger::LogWarning("{}/{} has no picture {}", RES_DEF::RESPATH_UI_ATLAS, atlasName,
                            spriteName);
    }
    return shown;
}

// Arguments go in as text, so a numeric specifier such as {0:d} does not fit them and ends in the
// catch below. Surplus arguments are ignored.
std::string Formatted(const std::string& format, const Args& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> texts;
    for (const Value& argument : args) {
        texts.push_back(argument.Text());
    }
    // A bad table text must not break the view: "{0} of {1}" with one argument throws, is logged
    // and comes back unformatted.
    try {
        return fmt::vformat(format, texts);
    } catch (const fmt::format_error& failure) {
        Debuger::LogError("Cannot format \"{}\": {}", format, failure.what());
        return format;
    }
}

// Names only the largest unit that is not zero. An absence of 90000 seconds is one day and one
// hour, and gives "1" followed by the day text.
std::string OfflineText(const Duration& away) {
    const auto counted = [](int64_t count, std::string_view unitKey) {
        return std::to_string(count) + UIHelper::GetLanguageText(unitKey);
    };
    // Has to precede the day check, which would also accept these values.
    if (away.Days() >= kDaysInLongestMonth) {
        return UIHelper::GetLanguageText("BeforeMonthOffline");
    }
    if (away.Days() != 0) {
        return counted(away.Days(), "BeforeDayOffline");
    }
    if (away.Hours() != 0) {
        return counted(away.Hours(), "BeforeHourOffline");
    }
    // Less than a minute is rounded up, so 45 seconds reads as 1 minute and never as 0.
    return counted(away.Minutes() != 0 ? away.Minutes() : 1, "BeforeMinuteOffline");
}

// The shape of one fade, without any state of its own progress, so a copy can live in the timer's
// callback.
struct Fade {
    float m_time;
    bool m_comesBack;
    float m_start;
    float m_end;

    // A fade that comes back ends where it began.
    float FinalAlpha() const { return m_comesBack ? m_start : m_end; }

    // Nothing once the fade is over.
    std::optional<float> AlphaAt(float t) const {
        // A returning fade spends half its time going down. With a time of 2, from 1 to 0, the
        // rate is 1: alpha is 0.5 at t = 0.5, 0 at 1, and 0.5 again at 1.5. One way, the rate is
        // 0.5 and alpha is 0.5 at t = 1. `m_time` must be above zero, because it ends up in the
        // divisor.
        const float descent = m_comesBack ? m_time / 2 : m_time;
        const float rate = (m_start - m_end) / descent;
        // A negative rate means the start lies below the end. One way, there is no descent to
        // play, so the fade counts as over at once and the caller sets the final alpha.
        if (t > m_time || (rate < 0.0f && !m_comesBack)) {
            return std::nullopt;
        }
        return t <= descent ? std::max(m_start - rate * t, m_end) : m_end + rate * (t - descent);
    }
};

}  // namespace

Handle<Node> UIHelper::GetChild(Handle<Node> parent, std::string_view childPath) {
    const Handle<Node> child = parent ? parent->Find(childPath) : nullptr;
    if (parent && !child) {
        Debuger::LogWarning("{} : can't find child: {}", parent->Name(), childPath);
    }
    return child;
}

// Not a template, so that GetChild<T> in the header can report a miss without pulling in the
// logger; the type arrives as type_info instead.
void UIHelper::ReportMissingComponent(std::string_view childPath, const std::type_info& component) {
    Debuger::LogWarning("{} is not exist component: {}", childPath, TypeName(component));
}

Handle<Node> UIHelper::CloneTemplate(Handle<Node> original) {
    return original ? &original->Instantiate(original->Parent()) : nullptr;
}

bool UIHelper::SetImage(Handle<Image> image, std::string_view atlas, std::string_view spriteName) {
    return ShowSpriteOrWarn(image, atlas, spriteName);
}

bool UIHelper::SetSprite(Handle<SpriteRenderer> sprite, std::string_view atlas,
                         std::string_view spriteName) {
    return ShowSpriteOrWarn(sprite, atlas, spriteName);
}

bool UIHelper::TrySetImage(Handle<Image> image, std::string_view atlas,
                           std::string_view spriteName) {
    return ShowSprite(image, atlas, spriteName);
}

// Stops at the first atlas that has the name, so the order decides when several do. Misses are
// expected on the way, hence the silent variant.
bool UIHelper::SetIcon(Handle<Image> image, std::string_view spriteName) {
    return TrySetImage(image, "Atlas_Icon", spriteName) || TrySetImage(image, "Item", spriteName) ||
           TrySetImage(image, "Head", spriteName);
}

// The order differs from SetIcon's: "Item" comes before "Atlas_Icon" here. The warning waits until
// all three have failed, and an empty handle ends in it too.
void UIHelper::SetSprite(Handle<SpriteRenderer> sprite, std::string_view name) {
    if (!ShowSprite(sprite, "Point_Icon", name) && !ShowSprite(sprite, "Item", name) &&
        !ShowSprite(sprite, "Atlas_Icon", name)) {
        Debuger::LogWarning("SetSpriteFail:{}", name);
    }
}

void UIHelper::UseGreyToImage(Handle<Node> tran, bool bUse) {
    if (!tran) {
        return;
    }
    // Loaded once and shared by all images of the tree. When restoring it stays empty, so images
    // go back to having no material set, not to one they had before greying.
    const MaterialPtr grey =
        bUse ? ResourcesManager::Instance().LoadMaterial(kGreyMaterial) : nullptr;
    for (const Handle<Image>& image : tran->GetComponentsInChildren<Image>()) {
        const MaterialPtr& current = image->GetMaterial();
        // Restoring touches every image; greying skips those that already use the grey shader.
        if (!bUse || !current || current->ShaderName() != kGreyShader) {
            image->SetMaterial(grey);
        }
    }
}

// Without arguments the text is not formatted, so its braces stay; with arguments a literal brace
// has to be doubled in the table. The two characters \n become a line break last, so those inside
// an argument are converted as well.
std::string UIHelper::GetLanguageText(std::string_view language, const Args& args) {
    const std::string text = DataManager::Instance().LanguageContainer().GetText(language);
    return Replace(args.empty() ? text : Formatted(text, args), "\\n", "\n");
}

// `offTime` is on the server's clock, so it is compared with the server's time and not the
// device's. `label` must not be empty.
void UIHelper::ShowStateByOffTime(int offTime, Handle<Text> label) {
    label->SetText(OfflineText({CommonHelper::ServerTimestamp() - offTime}));
}

// Hours are the total and do not wrap at a day: 3725 gives "01:02:05" and 90000 gives "25:00:00".
std::string UIHelper::GetTimeWithInGame(int time) {
    const Duration span{time};
    return fmt::format("{:02}:{:02}:{:02}", span.TotalHours(), span.Minutes(), span.Seconds());
}

// The table text gets days as {0}, hours as {1} and minutes as {2}; seconds are dropped. For 93784
// these are 1, 2 and 3.
std::string CommonHelper::GetTimeDayAndHoursAndMinutes(int64_t time) {
    const Duration span{time};
    return UIHelper::GetLanguageText("UseTime1", {span.Days(), span.Hours(), span.Minutes()});
}

// As above without the minutes, so 93784 gives 1 and 2.
std::string CommonHelper::GetTimeDayAndHours(int64_t time) {
    const Duration span{time};
    return UIHelper::GetLanguageText("UseTime2", {span.Days(), span.Hours()});
}

void CommonHelper::ImageGrey(Handle<Node> obj, bool isGrey) {
    UIHelper::UseGreyToImage(obj, isGrey);
}

void CommonHelper::ChangeImageAlpha(Handle<Graphic> img, float time, bool bRepeat, float startA,
                                    float endA) {
    const Fade fade{time, bRepeat, startA, endA};
    // Sets the final alpha directly and starts no timer. This also keeps a zero time out of the
    // division in AlphaAt.
    if (time <= 0.0f) {
        img->SetAlpha(fade.FinalAlpha());
        return;
    }
    // Set now, so the graphic does not show its old alpha until the timer first fires.
    img->SetAlpha(startA);
    // A name of its own lets several fades run side by side, and lets each one remove exactly its
    // own timer.
    const std::string name = TimerManager::Instance().UniqueName("Fade");
    // The callback captures by copy, because it runs after this function has returned and its
    // locals are gone.
    TimerManager::Instance().AddTimerRepeat(name, kFadePeriod, img.Get(),
                                            [=](float t, const Args&) {
                                                const std::optional<float> alpha = fade.AlphaAt(t);
                                                // Once AlphaAt has nothing more to give, the exact
                                                // final alpha is set, so the fade does not stop at
                                                // whatever the last step reached.
                                                img->SetAlpha(alpha.value_or(fade.FinalAlpha()));
                                                if (!alpha) {
                                                    TimerManager::Instance().Destroy(name);
                                                }
                                            });
}

void CommonHelper::ChangeTextAlpha(Handle<Graphic> txt, float time, bool bRepeat, float startA,
                                   float endA) {
    ChangeImageAlpha(txt, time, bRepeat, startA, endA);
}

}  // namespace lodestep
