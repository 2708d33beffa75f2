// A scene view that writes each call down as a line, such as "UpdatePosition 7 (1, 0, 0.25)".
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "scene/SceneView.h"

namespace lodestep {

// Each override passes its name and arguments to Record, which joins them into one line of
// m_calls. A line is plain text, so the order of the arguments and the rounding in Text decide
// whether it equals an expected one.
class RecordingView : public SceneView {
public:
    // What GetSelfDirection answers, empty until set. Asking for it leaves no line in m_calls.
    std::optional<Vector2> m_steering;
    std::vector<std::string> m_calls;
    // While this is false, calls are dropped, not held back for later.
    bool m_isRecording = true;

    // The calls so far that start with `prefix`. All are then forgotten.
    std::vector<std::string> Take(std::string_view prefix = "") {
        // The matches are copied before the clear. After an AddNPC and a DeletObject, Take("Add")
        // returns the first, and the second can no longer be read.
        std::vector<std::string> calls = Calls(prefix);
        m_calls.clear();
        return calls;
    }

    std::vector<std::string> Calls(std::string_view prefix) const {
        std::vector<std::string> calls = m_calls;
        // This compares characters, not whole fields: "UpdateState 1" also keeps the lines of
        // object 12, while "UpdateState 1 " with a space behind it keeps those of object 1 alone.
        // An empty prefix keeps every line.
        std::erase_if(calls,
                      [prefix](const std::string& call) { return !call.starts_with(prefix); });
        return calls;
    }

    std::optional<Vector2> GetSelfDirection() override { return m_steering; }

    // The name goes in unquoted, so one with a space in it looks like two fields.
    void AddPlayer(const std::string& name, int uid, int id, const Vector3& pos, int facing,
                   int templateID, int curHP, int totalHP, float moveSpeed) override {
        Record("AddPlayer", name, uid, id, pos, facing, templateID, curHP, totalHP, moveSpeed);
    }
    void AddMonster(int id, int totalHP, const Vector3& pos, int templateID) override {
        Record("AddMonster", id, totalHP, pos, templateID);
    }
    void AddItem(int id, const Vector3& pos, int templateID, bool isExclusivity) override {
        Record("AddItem", id, pos, templateID, isExclusivity);
    }
    void AddChest(int id, const Vector3& pos, int templateID, eStateDefine state) override {
        Record("AddChest", id, pos, templateID, state);
    }
    void AddSceneObject(int id, const Vector3& pos, int templateID, eStateDefine state) override {
        Record("AddSceneObject", id, pos, templateID, state);
    }
    void AddGeology(int id, const Vector3& pos, int templateID, eStateDefine state) override {
        Record("AddGeology", id, pos, templateID, state);
    }
    // Lines follow the parameter order, which differs between calls: here the template comes
    // before the position, in AddItem and AddPet after it.
    void AddNPC(int id, int templateID, const Vector3& pos) override {
        Record("AddNPC", id, templateID, pos);
    }
    void AddGoods(int id, int templateID, const Vector3& pos, int price) override {
        Record("AddGoods", id, templateID, pos, price);
    }
    void AddPet(int id, const Vector3& pos, int templateID, int facing) override {
        Record("AddPet", id, pos, templateID, facing);
    }
    void CreatBullet(int id, int templateID, const Vector3& pos, float angle) override {
        Record("CreatBullet", id, templateID, pos, angle);
    }
    void DeletObject(int id) override { Record("DeletObject", id); }
    void UpdatePosition(int id, const Vector3& pos) override { Record("UpdatePosition", id, pos); }
    void UpdateScale(int id, float scale) override { Record("UpdateScale", id, scale); }
    void UpdateFace(int id, int face) override { Record("UpdateFace", id, face); }
    // The state is written as its number: id 7, a state of value 2, skill 0 and an angle of 90
    // give "UpdateState 7 2 0 90".
    void UpdateState(int id, eStateDefine state, int skillID, float angle) override {
        Record("UpdateState", id, state, skillID, angle);
    }
    void UpdateAnimatorScale(int id, float speed) override {
        Record("UpdateAnimatorScale", id, speed);
    }
    void UpdateTemplateId(int id, int templateID) override {
        Record("UpdateTemplateId", id, templateID);
    }
    void UpdateDoorState(int id, eDoorState state) override {
        Record("UpdateDoorState", id, state);
    }
    void UpdateObjectHP(int id, eDamageType type, int deltaHP, int curHP) override {
        Record("UpdateObjectHP", id, type, deltaHP, curHP);
    }
    void OnUpdateMaxHP(int id, int maxHP, int curHP) override {
        Record("OnUpdateMaxHP", id, maxHP, curHP);
    }
    void AddBuffer(int id, eBufferResID buffer) override { Record("AddBuffer", id, buffer); }
    void DeleteBuffer(int id, eBufferResID buffer) override { Record("DeleteBuffer", id, buffer); }
    void OnTwinkle(int id) override { Record("OnTwinkle", id); }
    void PickUpItem(int id, int itemType, int gold) override {
        Record("PickUpItem", id, itemType, gold);
    }
    void CreateEffect(int effectID, const Vector3& pos, float scale) override {
        Record("CreateEffect", effectID, pos, scale);
    }
    void LightningEffect(int sourceID, int targetID) override {
        Record("LightningEffect", sourceID, targetID);
    }
    void OnDoShake(float ratio) override { Record("OnDoShake", ratio); }
    void Transmit(const Vector3& pos, float speed) override { Record("Transmit", pos, speed); }
    void ShowBufferTime(eBufferResID buffer, int level, float seconds) override {
        Record("ShowBufferTime", buffer, level, seconds);
    }
    void AddPotion(int id, int templateID) override { Record("AddPotion", id, templateID); }
    void DeletePotion(int id, int templateID) override { Record("DeletePotion", id, templateID); }
    void AddRelic(int id, int templateID, int level) override {
        Record("AddRelic", id, templateID, level);
    }
    void DeleteRelic(int id, int templateID) override { Record("DeleteRelic", id, templateID); }
    void AddCurse(int id, int templateID) override { Record("AddCurse", id, templateID); }
    void DeleteCurse(int id, int templateID) override { Record("DeleteCurse", id, templateID); }

private:
    // To the thousandth, and never "-0".
    static std::string Text(float value) {
        // Rounding 0.24999 gives 0.25. A value of -0.0001 rounds to negative zero, and adding 0.0f
        // turns that into plain zero. The format keeps six significant digits, so thousandths
        // survive only below 1000: 1234.567 reads "1234.57".
        return fmt::format("{:g}", std::round(value * 1000) / 1000 + 0.0f);
    }
    static std::string Text(const Vector3& v) {
        return fmt::format("({}, {}, {})", Text(v.x), Text(v.y), Text(v.z));
    }
    static std::string Text(const std::string& text) { return text; }
    // Takes the ints, enums and bools, since the overloads above fit their own types exactly. A
    // bool reads 0 or 1. A double would land here too and lose its fraction, so pass floats.
    static std::string Text(auto number) { return std::to_string(static_cast<int>(number)); }

    void Record(const char* name, const auto&... arguments) {
        if (m_isRecording) {
            // The fold runs from the left and puts a space before each argument:
            // Record("UpdateScale", 7, 1.5f) gives "UpdateScale 7 1.5".
            m_calls.push_back((std::string(name) + ... + (" " + Text(arguments))));
        }
    }
};

}  // namespace lodestep
