// The named values that steer an animator, and conditions on them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lodestep {

struct AnimatorParameter {
    enum class Type { Trigger, Float, Int };

    std::string name;
    Type type = Type::Trigger;
    // A trigger is 1 while set.
    double value = 0.0;
};

// Holds when all the tests of any one of its alternatives pass. The default always holds.
class Condition {
public:
    // From "Go Type=1 | Run". Triggers that `parameters` lacks are added to it. Nothing when the
    // text is malformed or compares something that is not a number parameter.
    static std::optional<Condition> Parse(std::string_view text,
                                          std::vector<AnimatorParameter>& parameters);

    bool Holds(std::span<const AnimatorParameter> parameters) const;
    // The same, and clears the triggers that made it hold.
    bool Consume(std::span<AnimatorParameter> parameters) const;
    bool NeedsTrigger() const;
    // Holds whatever the parameters are: the condition of a transition that names none.
    bool IsAlways() const { return m_Alternatives.size() == 1 && m_Alternatives.front().empty(); }

private:
    enum class Check { IsSet, Equal, NotEqual, Less, Greater };

    struct Test {
        size_t m_Parameter;
        Check m_Check;
        double m_Value = 0.0;

        bool Passes(double value) const;
    };
    using Tests = std::vector<Test>;

    static std::optional<Test> ParseTest(std::string_view word,
                                         std::vector<AnimatorParameter>& parameters);
    const Tests* FirstHolding(std::span<const AnimatorParameter> parameters) const;

    std::vector<Tests> m_Alternatives = std::vector<Tests>(1);
};

}  // namespace lodestep
