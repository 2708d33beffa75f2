// Reads the material files that docs/graphics.md describes.
#include "engine/assets/AssetCache.h"
#include "engine/base/Log.h"
#include "engine/graphics/GraphicsFields.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

// Reads the property's value as a T and, where "drives" yields one of `parts`, also binds the
// property's name to that member of Look.
template <typename T>
T ReadProperty(XmlElement& element, Material& material, const std::string& name,
               std::initializer_list<std::pair<std::string_view, T Look::*>> parts) {
    Fields fields(element);
    if (T Look::*part = nullptr; fields("drives", part, parts)) {
        material.Bind(name, part);
    }
    T value{};
    fields("value", value);
    fields.ReportLeftovers();
    return value;
}

// The tag picks the type, and the explicit template argument selects the overload above. That call
// is an argument of SetFloat or SetColor, so Bind for a name comes before its value is set. Any
// other tag is logged and skipped, and the remaining properties are still read.
void ReadProperty(XmlElement& element, Material& material) {
    std::string name;
    Fields{element}("name", name);
    if (element.m_Tag == "Float") {
        material.SetFloat(name, ReadProperty<float>(element, material, name,
                                                    {{"flash", &Look::flash},
                                                     {"outlineWidth", &Look::outlineWidth},
                                                     {"outlineOpacity", &Look::outlineOpacity}}));
    } else if (element.m_Tag == "Color") {
        material.SetColor(name, ReadProperty<Color>(element, material, name,
                                                    {{"tint", &Look::tint},
                                                     {"outlineColor", &Look::outlineColor}}));
    } else {
        Log::Error("{}: expected <Float> or <Color>", element.m_Source);
    }
}

MaterialPtr ReadMaterial(std::optional<XmlElement> root, std::string_view path) {
    if (!root || root->m_Tag != "Material") {
        return nullptr;
    }
    Fields fields(*root);
    // A default-constructed Material supplies the shader name that stands unless the field
    // replaces it.
    std::string shader = Material().ShaderName();
    fields("shader", shader);
    // The name is what follows the last slash: "a/b/Glow" gives "Glow". Without a slash, npos + 1
    // wraps to 0 and the whole path is kept.
    auto material =
        std::make_shared<Material>(std::string(path.substr(path.rfind('/') + 1)), shader);
    fields("grey", material->GetLook().grey);
    fields("blend", material->GetLook().blend);
    for (XmlElement& property : fields.TakeChildren()) {
        ReadProperty(property, *material);
    }
    fields.ReportLeftovers();
    return material;
}

}  // namespace

MaterialPtr Material::Load(std::string_view path) {
    static AssetCache<Material> cache;
    return cache.Get(path, [](auto file) { return ReadMaterial(XmlElement::Load(file), file); });
}

// Goes around the cache in Load, so each successful call builds a material of its own.
MaterialPtr Material::Parse(std::string_view xml, std::string_view name) {
    return ReadMaterial(XmlElement::Parse(xml, name), name);
}

}  // namespace lodestep
