#include "engine/templates/Styles.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep {
namespace {

constexpr std::string_view kPlainTag = "Node";
// Only a style or file that draws on itself gets this deep.
constexpr int kDeepestExpansion = 96;

void Substitute(XmlElement& element, const std::string& placeholder, const XmlAttribute& argument) {
    for (XmlAttribute& attribute : element.m_Attributes) {
        if (attribute.m_Value.find(placeholder) != std::string::npos) {
            attribute.m_Value = Replace(attribute.m_Value, placeholder, argument.m_Value);
            attribute.m_Source = argument.m_Source;
        }
    }
    for (XmlElement& child : element.m_Children) {
        Substitute(child, placeholder, argument);
    }
}

// Fills in the parameters that `base` declares from the attributes of `user`, which it takes.
void BindParameters(XmlElement& base, XmlElement& user) {
    const XmlAttribute declared = base.Take("params").value_or(XmlAttribute{});
    for (const std::string_view parameter : SplitWords(declared.m_Value)) {
        const size_t equals = parameter.find('=');
        const std::string name(parameter.substr(0, equals));
        const std::string fallback(equals == parameter.npos ? "" : parameter.substr(equals + 1));
        Substitute(base, "{" + name + "}",
                   user.Take(name).value_or(XmlAttribute{name, fallback, declared.m_Source}));
    }
}

bool IsSamePart(const XmlElement& a, const XmlElement& b) {
    if (DescribesNode(a) || DescribesNode(b)) {
        return a.Find("name") && a.Value("name") == b.Value("name");
    }
    return a.m_Tag == b.m_Tag;
}

// Lays `over` on `base`: attributes replace, children of the same name merge, others follow.
void Merge(XmlElement& base, XmlElement over) {
    if (over.m_Tag != kPlainTag && over.m_Tag != base.m_Tag) {
        if (base.m_Tag != kPlainTag) {
            base.m_Children.insert(base.m_Children.begin(), {base.m_Tag, base.m_Source});
        }
        base.m_Tag = over.m_Tag;
    }
    base.m_Source = over.m_Source;
    for (XmlAttribute& attribute : over.m_Attributes) {
        base.Set(std::move(attribute));
    }
    const auto inherited = std::ssize(base.m_Children);
    for (XmlElement& child : over.m_Children) {
        const auto end = base.m_Children.begin() + inherited;
        const auto same = std::find_if(base.m_Children.begin(), end,
                                       [&](const XmlElement& e) { return IsSamePart(e, child); });
        if (same == end) {
            base.m_Children.push_back(std::move(child));
        } else if (DescribesNode(child)) {
            Merge(*same, std::move(child));
        } else {
            // What is nested in a component is that component's own data.
            std::move(child.m_Children.begin(), child.m_Children.end(),
                      std::back_inserter(same->m_Children));
            child.m_Children.clear();
            Merge(*same, std::move(child));
        }
    }
}

// A template that names what is not there is logged and told as one that cannot be read, since
// what is built from it lacks its looks or its parts.
void Complain(const std::string& fault) {
    Log::Error("{}", fault);
    XmlElement::OnUnreadable().Invoke(fault);
}

// A style that names itself among its own styles would draw on itself without end; that name is
// left out.
void LeaveOutItself(XmlElement& style, std::string_view name) {
    std::optional<XmlAttribute> bases = style.Take("style");
    if (!bases) {
        return;
    }
    std::string others;
    for (const std::string_view base : SplitWords(bases->m_Value)) {
        if (base == name) {
            Log::Warning("{}: the style \"{}\" names itself as its style, which is left out",
                         bases->m_Source, name);
        } else {
            others += others.empty() ? std::string(base) : fmt::format(" {}", base);
        }
    }
    if (!others.empty()) {
        bases->m_Value = std::move(others);
        style.Set(std::move(*bases));
    }
}

}  // namespace

bool DescribesNode(const XmlElement& element) {
    return element.m_Tag == kPlainTag || element.Find("name");
}

Styles::Styles() {
    for (const std::string& path : Assets::List("Styles", {".xml"})) {
        XmlElement sheet = XmlElement::Load(path).value_or(XmlElement{});
        for (XmlElement& style : sheet.m_Children) {
            if (style.m_Tag == "Style") {
                style.m_Tag = kPlainTag;
            }
            const auto name = style.Take("name");
            if (name) {
                LeaveOutItself(style, name->m_Value);
            }
            if (!name || !m_Styles.emplace(name->m_Value, style).second) {
                Log::Error("{}: a style needs a name of its own", style.m_Source);
            }
        }
    }
}

XmlElement Styles::Expand(XmlElement element) {
    m_Runaway = false;
    XmlElement noArguments;
    BindParameters(element, noArguments);
    return ExpandElement(std::move(element));
}

XmlElement Styles::ExpandElement(XmlElement element) {
    if (m_Depth == kDeepestExpansion && !std::exchange(m_Runaway, true)) {
        Log::Error("{}: a style or include draws on itself", element.m_Source);
    }
    if (m_Runaway) {
        return {std::string(kPlainTag), element.m_Source};
    }
    ++m_Depth;
    XmlElement result{std::string(kPlainTag)};
    for (XmlElement& base : TakeBases(element)) {
        BindParameters(base, element);
        Merge(result, ExpandElement(std::move(base)));
    }
    for (XmlElement& child : element.m_Children) {
        const bool isData = !DescribesNode(child) && !child.Find("style") && !child.Find("include");
        if (!isData) {
            child = ExpandElement(std::move(child));
        }
    }
    Merge(result, std::move(element));
    --m_Depth;
    return result;
}

std::vector<XmlElement> Styles::TakeBases(XmlElement& element) const {
    std::vector<XmlElement> bases;
    if (const auto include = element.Take("include")) {
        if (auto root = XmlElement::Load(include->m_Value)) {
            root->Take("name");
            bases.push_back(std::move(*root));
        } else {
            const std::string fault =
                fmt::format("{}: cannot include \"{}\"", include->m_Source, include->m_Value);
            if (Assets::Find(include->m_Value, {".xml"})) {
                Log::Error("{}", fault);  // told already, as a file that cannot be read
            } else {
                Complain(fault);
            }
        }
    }
    const XmlAttribute names = element.Take("style").value_or(XmlAttribute{});
    for (const std::string_view name : SplitWords(names.m_Value)) {
        if (const auto style = m_Styles.find(name); style != m_Styles.end()) {
            bases.push_back(style->second);
        } else {
            Complain(fmt::format("{}: there is no style \"{}\"", names.m_Source, name));
        }
    }
    return bases;
}

}  // namespace lodestep
