/*
 * Parses the text of a condition into alternatives, each a list of tests that must all pass, and
 * evaluates them against parameter values. Tests refer to parameters by index, so the list given
 * to Holds or Consume must keep the order of the one given to Parse, which only appends to it.
 */
#include "engine/animation/AnimatorParameter.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace lodestep {

std::optional<Condition> Condition::Parse(std::string_view text,
                                          std::vector<AnimatorParameter>& parameters) {
    Condition condition;
    // A default condition has one empty alternative, which holds always. Left in, it would make
    // every parsed condition hold.
    condition.m_Alternatives.clear();
    for (const std::string_view alternative : Split(text, '|')) {
        Tests& tests = condition.m_Alternatives.emplace_back();
        for (const std::string_view word : SplitWords(alternative)) {
            const auto test = ParseTest(word, parameters);
            if (!test) {
                return std::nullopt;
            }
            tests.push_back(*test);
        }
        // An alternative without tests would always hold, so a blank one makes the whole text
        // malformed.
        if (tests.empty()) {
            return std::nullopt;
        }
    }
    return condition;
}

std::optional<Condition::Test> Condition::ParseTest(std::string_view word,
                                                    std::vector<AnimatorParameter>& parameters) {
    // "Type=1" splits into "Type" and "=1"; a word without a sign is all name and must be a
    // trigger. An unknown name becomes a new trigger, unless it is compared, since triggers have
    // no number to compare.
    const std::string_view name = word.substr(0, word.find_first_of("=!<>"));
    const std::string_view comparison = word.substr(name.size());
    const size_t index = std::find_if(parameters.begin(), parameters.end(),
                                      [&](const auto& known) { return known.name == name; }) -
                         parameters.begin();
    if (index == parameters.size()) {
        if (!comparison.empty()) {
            return std::nullopt;
        }
        parameters.push_back({std::string(name)});
    }
    if (parameters[index].type == AnimatorParameter::Type::Trigger) {
        return comparison.empty() ? std::optional(Test{index, Check::IsSet}) : std::nullopt;
    }
    constexpr std::pair<std::string_view, Check> kSigns[] = {
        {"=", Check::Equal}, {"!=", Check::NotEqual}, {"<", Check::Less}, {">", Check::Greater}};
    for (const auto& [sign, check] : kSigns) {
        if (comparison.starts_with(sign)) {
            const auto value = ParseFloat(comparison.substr(sign.size()));
            return value ? std::optional(Test{index, check, *value}) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool Condition::Test::Passes(double value) const {
    switch (m_Check) {
        case Check::Equal:
            return value == m_Value;
        case Check::NotEqual:
            return value != m_Value;
        case Check::Less:
            return value < m_Value;
        case Check::Greater:
            return value > m_Value;
        case Check::IsSet:
            break;
    }
    return value != 0.0;
}

// Alternatives are tried as written, and the first that holds decides what Consume clears.
const Condition::Tests* Condition::FirstHolding(
    std::span<const AnimatorParameter> parameters) const {
    const auto passes = [&](const Test& test) {
        return test.Passes(parameters[test.m_Parameter].value);
    };
    for (const Tests& tests : m_Alternatives) {
        if (std::all_of(tests.begin(), tests.end(), passes)) {
            return &tests;
        }
    }
    return nullptr;
}

bool Condition::Holds(std::span<const AnimatorParameter> parameters) const {
    return FirstHolding(parameters) != nullptr;
}

bool Condition::Consume(std::span<AnimatorParameter> parameters) const {
    const Tests* tests = FirstHolding(parameters);
    if (!tests) {
        return false;
    }
    // Clears the triggers of the alternative that held and no others: for "Go Type=1 | Run" with
    // both triggers set and Type at 1, Go is cleared and Run stays set.
    for (const Test& test : *tests) {
        if (test.m_Check == Check::IsSet) {
            parameters[test.m_Parameter].value = 0.0;
        }
    }
    return true;
}

bool Condition::NeedsTrigger() const {
    // One alternative without a trigger is enough for false, so a default condition gives false
    // too.
    return std::all_of(m_Alternatives.begin(), m_Alternatives.end(), [](const Tests& tests) {
        return std::any_of(tests.begin(), tests.end(),
                           [](const Test& test) { return test.m_Check == Check::IsSet; });
    });
}

}  // namespace lodestep
