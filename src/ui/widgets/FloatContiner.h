// Floats its node upward while fading some images and texts, then puts them back; over and over.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/objects/Component.h"
#include "ui/widgets/CallbackSlot.h"

namespace lodestep {

class Graphic;
class Image;
class Text;

class FloatContiner final : public Component {
public:
    // Called at the end of each float. Nothing moves until it is set.
    CallbackSlot<> CallBack;

    void DescribeFields(Fields& fields) override;
    void OnStart() override;
    void Update() override;

private:
    struct Origin {
        Handle<Graphic> m_graphic;
        Vector3 m_position;
        float m_alpha;
    };

    void Remember(Graphic& graphic);
    void Rise(float seconds);
    void Restore();

    std::vector<Handle<Image>> m_images;
    std::vector<Handle<Text>> m_text;
    float m_fCountTime = 1.5f;
    float m_fSpeed = 100.0f;
    float m_fTime = 0.0f;
    std::vector<Origin> m_origins;
};

}  // namespace lodestep
