/*
 * Keeps the styles read from the style sheets and expands elements with them. Expand fills in the
 * element's own parameters and calls ExpandElement, which recurses: TakeBases fetches the include
 * and the styles, each is given its parameters, expanded and merged into a plain result, and the
 * element itself is merged last. m_Chain, m_Depth and m_Runaway are shared by all levels of one
 * expansion; once m_Runaway is set, the open levels run out on plain elements and Expand returns
 * nothing.
 */
#include "engine/templates/Styles.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep {
namespace {

// The tag that brings no component of its own; in Merge it yields to any other.
constexpr std::string_view kPlainTag = "Node";
// Deeper than any template needs; a style or include that draws on itself is caught before.
constexpr int kDeepestExpansion = 96;
constexpr std::string_view kIncludeMark = "include ";

// Works on attribute values throughout the subtree, not on tags or attribute names. A changed
// value takes the argument's source, so that a later message points to where the argument was
// written.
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
        // "size=24" gives the name "size" and the fallback "24". Without a "=" the whole word is
        // the name and the fallback is empty.
        const size_t equals = parameter.find('=');
        const std::string name(parameter.substr(0, equals));
        const std::string fallback(equals == parameter.npos ? "" : parameter.substr(equals + 1));
        // Taking the argument keeps it from being merged as a plain attribute later. It also means
        // that of two styles that declare the same parameter, the first gets the argument and the
        // second its fallback.
        Substitute(base, "{" + name + "}",
                   user.Take(name).value_or(XmlAttribute{name, fallback, declared.m_Source}));
    }
}

bool IsSamePart(const XmlElement& a, const XmlElement& b) {
    if (DescribesNode(a) || DescribesNode(b)) {
        // A Node without a name matches nothing, so it is added rather than merged.
        return a.Find("name") && a.Value("name") == b.Value("name");
    }
    return a.m_Tag == b.m_Tag;
}

// Lays `over` on `base`: attributes replace, children of the same name merge, others follow.
void Merge(XmlElement& base, XmlElement over) {
    // A plain tag leaves the base's tag alone. If both name a component, the base's becomes a bare
    // child so that neither is lost: a Button over an Image gives a Button with an Image inside.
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
    // Only children that were there before are matched, so two siblings of one tag in the upper
    // element stay two.
    const auto inherited = std::ssize(base.m_Children);
    for (XmlElement& child : over.m_Children) {
        // Worked out anew each time, since push_back may move the children.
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
            // The moved-from shells would otherwise be merged as children too.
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
    // Taken out and set again only if a name remains: for the style "a", "a b" becomes "b". Names
    // on the style's children are not looked at here; FindCycles meets those.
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

// The styles that an element and the elements in it name.
void CollectStyleNames(const XmlElement& element, std::vector<std::string_view>& names) {
    // The names are views into the element, which must outlive the list. Includes are not
    // followed, so a round through one shows only in ExpandElement.
    for (const std::string_view name : SplitWords(element.Value("style"))) {
        names.push_back(name);
    }
    for (const XmlElement& child : element.m_Children) {
        CollectStyleNames(child, names);
    }
}

// "style "A" uses style "B", which uses style "A"".
std::string DescribeChain(std::span<const std::string> chain) {
    const auto describe = [](std::string_view origin) {
        return origin.starts_with(kIncludeMark)
                   ? fmt::format("include \"{}\"", origin.substr(kIncludeMark.size()))
                   : fmt::format("style \"{}\"", origin);
    };
    std::string text = describe(chain.front());
    for (size_t at = 1; at < chain.size(); ++at) {
        text += fmt::format("{} {}", at == 1 ? " uses" : ", which uses", describe(chain[at]));
    }
    return text;
}

}  // namespace

bool DescribesNode(const XmlElement& element) {
    return element.m_Tag == kPlainTag || element.Find("name");
}

Styles::Styles() {
    for (const std::string& path : Assets::List("Styles", {".xml"})) {
        // A sheet that cannot be read counts as empty, and the others still load.
        XmlElement sheet = XmlElement::Load(path).value_or(XmlElement{});
        for (XmlElement& style : sheet.m_Children) {
            // Any other tag stays, and so gives its component to the elements that use the style.
            if (style.m_Tag == "Style") {
                style.m_Tag = kPlainTag;
            }
            // Taken off, or merging the style would hand its name on to an element without one.
            const auto name = style.Take("name");
            if (name) {
                LeaveOutItself(style, name->m_Value);
            }
            // Of two styles with the same name the first is kept. The style is copied in, as its
            // source is still needed for the message.
            if (!name || !m_Styles.emplace(name->m_Value, style).second) {
                Log::Error("{}: a style needs a name of its own", style.m_Source);
            }
        }
    }
    // Waits for all the sheets, since a style may use one from another sheet.
    FindCycles();
}

// Styles that use each other, however long the round, could never be built: each such round is
// told once, with the file and line of the style where it was found, when the sheets are read.
void Styles::FindCycles() const {
    // Open means on the path being walked, so meeting an Open style closes a round. Unseen has to
    // stay first, as marks[] starts a new entry at zero.
    enum class Mark { Unseen, Open, Done };
    std::map<std::string_view, Mark> marks;
    std::vector<std::string> path;
    const std::function<void(std::string_view)> visit = [&](std::string_view name) {
        const auto style = m_Styles.find(name);
        // An unknown name returns before it is marked Open, which is why the lookup for the
        // message below is sure to find its style.
        if (style == m_Styles.end()) {
            return;
        }
        marks[name] = Mark::Open;
        path.emplace_back(name);
        std::vector<std::string_view> used;
        CollectStyleNames(style->second, used);
        for (const std::string_view next : used) {
            if (marks[next] == Mark::Open) {
                // If "a" uses "b" and "b" uses "a", the path is a, b when "a" turns up again, and
                // the round reads a, b, a.
                std::vector<std::string> round(std::ranges::find(path, next), path.end());
                round.emplace_back(next);
                Complain(fmt::format("{}: the styles draw on each other without end: {}",
                                     m_Styles.find(next)->second.m_Source, DescribeChain(round)));
            } else if (marks[next] == Mark::Unseen) {
                visit(next);
            }
        }
        path.pop_back();
        marks[name] = Mark::Done;
    };
    for (const auto& [name, style] : m_Styles) {
        if (marks[name] == Mark::Unseen) {
            visit(name);
        }
    }
}

std::optional<XmlElement> Styles::Expand(XmlElement element) {
    // A runaway expansion must not spoil the next one. m_Depth needs no reset, as each level that
    // raises it lowers it again.
    m_Runaway = false;
    m_Chain.clear();
    XmlElement noArguments;
    // Nobody passes arguments to the outermost element, so its parameters get their fallbacks.
    BindParameters(element, noArguments);
    XmlElement expanded = ExpandElement(std::move(element));
    if (m_Runaway) {
        return std::nullopt;
    }
    return expanded;
}

XmlElement Styles::ExpandElement(XmlElement element) {
    // The exchange lets only the first fault of an expansion be told.
    if (m_Depth == kDeepestExpansion && !std::exchange(m_Runaway, true)) {
        Complain(fmt::format("{}: the elements, styles and includes are nested more than {} deep",
                             element.m_Source, kDeepestExpansion));
    }
    if (m_Runaway) {
        return {std::string(kPlainTag), element.m_Source};
    }
    ++m_Depth;
    XmlElement result{std::string(kPlainTag)};
    for (Base& base : TakeBases(element)) {
        // The chain also holds while a base's children are expanded, so a child that names the
        // style around it is caught as well.
        if (std::ranges::find(m_Chain, base.m_Origin) != m_Chain.end()) {
            std::vector<std::string> round(std::ranges::find(m_Chain, base.m_Origin),
                                           m_Chain.end());
            round.push_back(base.m_Origin);
            if (!std::exchange(m_Runaway, true)) {
                Complain(
                    fmt::format("{}: the styles and includes draw on each other without end: {}",
                                element.m_Source, DescribeChain(round)));
            }
            // Leaves the loop only: the depth must still be lowered below.
            break;
        }
        // Comes before the expansion, so that a parameter can reach the base's own "style",
        // "include" and arguments.
        BindParameters(base.m_Element, element);
        m_Chain.push_back(std::move(base.m_Origin));
        Merge(result, ExpandElement(std::move(base.m_Element)));
        m_Chain.pop_back();
    }
    for (XmlElement& child : element.m_Children) {
        // A component without a style or include is kept as it is, with all that is nested in it.
        const bool isData = !DescribesNode(child) && !child.Find("style") && !child.Find("include");
        if (!isData) {
            child = ExpandElement(std::move(child));
        }
    }
    // Last, so that what the element says itself replaces what its bases say.
    Merge(result, std::move(element));
    --m_Depth;
    return result;
}

std::vector<Styles::Base> Styles::TakeBases(XmlElement& element) const {
    std::vector<Base> bases;
    // The include comes before the styles, and these keep their written order, so in ExpandElement
    // a later one replaces the attributes of an earlier one. Both attributes are taken, which
    // keeps them out of the result.
    if (const auto include = element.Take("include")) {
        if (auto root = XmlElement::Load(include->m_Value)) {
            root->Take("name");
            bases.push_back(
                {fmt::format("{}{}", kIncludeMark, include->m_Value), std::move(*root)});
        } else {
            const std::string fault =
                fmt::format("{}: cannot include \"{}\"", include->m_Source, include->m_Value);
            if (Assets::FindAny(include->m_Value, {".xml"})) {
                Log::Error("{}", fault);  // told already, as a file that cannot be read
            } else {
                Complain(fault);
            }
        }
    }
    const XmlAttribute names = element.Take("style").value_or(XmlAttribute{});
    for (const std::string_view name : SplitWords(names.m_Value)) {
        if (const auto style = m_Styles.find(name); style != m_Styles.end()) {
            // A copy, because binding and merging use it up.
            bases.push_back({std::string(name), style->second});
        } else {
            Complain(fmt::format("{}: there is no style \"{}\"", names.m_Source, name));
        }
    }
    return bases;
}

}  // namespace lodestep
