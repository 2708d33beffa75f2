/*
 * OnStart records the position and alpha of each image and text, and Update plays the float from
 * those records. While time is left, Rise moves the node and fades the graphics; then the callback
 * runs and Restore writes the records back. Without OnStart there is nothing to fade or restore.
 */
#include "ui/widgets/FloatContiner.h"

#include "engine/objects/Time.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {

void FloatContiner::DescribeFields(Fields& fields) {
    fields("images", m_images);
    fields("texts", m_text);
    fields("time", m_fCountTime);
    fields("speed", m_fSpeed);
}

void FloatContiner::OnStart() {
    m_origins.clear();
    for (const Handle<Image>& image : m_images) {
        Remember(*image);
    }
    for (const Handle<Text>& text : m_text) {
        Remember(*text);
    }
}

void FloatContiner::Remember(Graphic& graphic) {
    m_origins.push_back({graphic, graphic.GetNode().Position(), graphic.GetColor().a});
}

void FloatContiner::Update() {
    if (!CallBack) {
        return;
    }
    // With a time of 0 this is never true, so Rise, which divides by it, does not run.
    if (m_fTime < m_fCountTime) {
        Rise(Time::DeltaTime());
        return;
    }
    m_fTime = 0.0f;
    CallBack();
    Restore();
}

void FloatContiner::Rise(float seconds) {
    m_fTime += seconds;
    GetNode().SetPosition(GetNode().Position() + Vector3(0.0f, seconds * m_fSpeed, 0.0f));
    for (const Origin& origin : m_origins) {
        // Each graphic fades from its own alpha: one at 0.8 is at 0.4 after 0.75 of 1.5 seconds.
        origin.m_graphic->SetAlpha(Lerp(origin.m_alpha, 0.0f, m_fTime / m_fCountTime));
    }
}

void FloatContiner::Restore() {
    for (const Origin& origin : m_origins) {
        origin.m_graphic->SetAlpha(origin.m_alpha);
        origin.m_graphic->GetNode().SetPosition(origin.m_position);
    }
}

}  // namespace lodestep
