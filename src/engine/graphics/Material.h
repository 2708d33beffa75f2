// How a sprite is shaded: a name, a shader name and named properties that drive its look.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graphics/Batcher.h"

namespace lodestep {

// Everything a material can do to a sprite.
struct Look {
    Color tint;
    // How far the sprite is washed out to white, 0..1.
    float flash = 0.0f;
    Color outlineColor = colors::kClear;
    // In the sprite's pixels.
    float outlineWidth = 1.0f;
    float outlineOpacity = 1.0f;
    bool grey = false;
    BlendMode blend = BlendMode::Alpha;
};

class Material {
public:
    // Leaves the order to the shader.
    static constexpr int kDefaultRenderQueue = -1;

    // The plain material.
    Material() = default;
    Material(std::string name, std::string shaderName);

    // Loaded once, so a change shows in every later use. Null when there is no such file, and
    // also, with an error in the log, when it is malformed.
    static std::shared_ptr<Material> Load(std::string_view path);
    // The same from text, and never shared.
    static std::shared_ptr<Material> Parse(std::string_view xml, std::string_view name);

    // A private copy, named "<name> (Instance)".
    Material Instance() const;

    const std::string& Name() const { return m_Name; }
    const std::string& ShaderName() const { return m_ShaderName; }

    // A property that the material lacks is added when set, and reads as zero until then.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    // From now on the property of this name is that part of the look.
    void Bind(std::string_view name, float Look::*part);
    void Bind(std::string_view name, Color Look::*part);

    const Look& GetLook() const { return m_Look; }
    Look& GetLook() { return m_Look; }

    // Orders renderers that share a sorting layer and order.
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

private:
    struct Property {
        std::string m_Name;
        std::variant<float, Color, float Look::*, Color Look::*> m_Value;
    };

    Property& FindOrAdd(std::string_view name);
    template <typename T>
    void Set(std::string_view name, const T& value);
    template <typename T>
    T Get(std::string_view name, const T& otherwise) const;

    Look m_Look;
    int m_RenderQueue = kDefaultRenderQueue;
    std::string m_Name = "Plain";
    std::string m_ShaderName = "Plain";
    std::vector<Property> m_Properties;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace lodestep
