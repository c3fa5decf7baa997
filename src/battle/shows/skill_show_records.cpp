/*
 * Ties the names used in files to the members of the show's records and components. A component
 * describes one list under one name, and `ParseField` reads a record from its text by way of the
 * record's own `DescribeRecord`. The strings are therefore the file format: changing one makes
 * files that use the old name fail to load, while the order of the `Add` calls does not matter to
 * the lookup by name.
 */
#include "battle/shows/skill_show_records.h"

#include "engine/base/text.h"
#include "engine/scene/fields.h"

namespace wm {

// The constraint takes this template out of overload resolution for types without
// `DescribeRecord`.
template <class Record>
    requires requires(Record record, Fields fields) { record.DescribeRecord(fields); }
static void ParseField(std::string_view text, const FieldContext& context, Record& record) {
    Fields fields;
    // The fields refer to this record's members, so parsing writes straight into it. A setting
    // that the text leaves out keeps the value the member already has.
    record.DescribeRecord(fields);
    // Repeated spaces do no harm, but a value cannot contain one, as it would be cut into two
    // settings.
    for (const std::string& setting : SplitNonEmpty(text, " ")) {
        // The first equals sign divides: "Time=0.5" gives 4, so the name is "Time" and the value
        // "0.5". Later ones belong to the value.
        const std::size_t equals = setting.find('=');
        const Fields::Field* field = fields.Find(setting.substr(0, equals));
        // A bare "Visible" does find its field, because `substr` up to `npos` is the whole word.
        // Only the second test refuses it; without it, `npos + 1` would wrap to 0 and the word
        // would be parsed as its own value.
        if (!field || equals == std::string::npos) {
            throw Error(Format("A show's step has no setting \"{0}\"", setting));
        }
        field->parse(field->value, setting.substr(equals + 1), context);
    }
}

void SkillEffectInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("EffectPosType", EffectPosType);
    fields.Add("EffectPos", EffectPos);
    fields.Add("EffectFolder", EffectFolder);
    fields.Add("EffectName", EffectName);
    fields.Add("IsRotate", IsRotate);
    fields.Add("IsFaceTarget", IsFaceTarget);
    fields.Add("IsFollowPet", IsFollowPet);
}

WM_COMPONENT(SkillEffectInfoMono);

void SkillEffectInfoMono::Describe(Fields& fields) {
    fields.Add("effectInfo", effectInfo);
}

// With `Time` 1, `Delay` 0.5 and `Duration` 2, the flight starts at 1.5 and ends at 3.5. Start and
// end have the same defaults, so a record should name at least one of them to get a path between
// two points.
void SkillFlyEffectInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("Delay", Delay);
    fields.Add("EffectFolder", EffectFolder);
    fields.Add("EffectName", EffectName);
    fields.Add("StartEffectPosType", StartEffectPosType);
    fields.Add("StartEffectPos", StartEffectPos);
    fields.Add("EndEffectPosType", EndEffectPosType);
    fields.Add("EndEffectPos", EndEffectPos);
    fields.Add("Duration", Duration);
    fields.Add("IsRotate", IsRotate);
    fields.Add("IsFaceTarget", IsFaceTarget);
}

WM_COMPONENT(SkillFlyEffectInfoMono);

void SkillFlyEffectInfoMono::Describe(Fields& fields) {
    fields.Add("flyEffectInfo", flyEffectInfo);
}

// `EffectPosType` starts as `eSEPT_None`, which selects no pets, so a record must name it to have
// an effect. The tint, freeze and visibility records share this default.
void SkillPetBodyMoveInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("PetAnimateType", PetAnimateType);
    fields.Add("EffectPosType", EffectPosType);
    fields.Add("AnimName", AnimName);
}

WM_COMPONENT(SkillPetBodyMoveInfoMono);

void SkillPetBodyMoveInfoMono::Describe(Fields& fields) {
    fields.Add("bodyMoveInfo", bodyMoveInfo);
}

void SkillPetColorInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("EffectPosType", EffectPosType);
    fields.Add("TargetColor", TargetColor);
    fields.Add("ToColorDuration", ToColorDuration);
    fields.Add("BackColorDuration", BackColorDuration);
    // The whole length, fades included. Left at 0, the step ends in its first frame without
    // showing the tint.
    fields.Add("LastTime", LastTime);
}

WM_COMPONENT(SkillPetColorInfoMono);

void SkillPetColorInfoMono::Describe(Fields& fields) {
    fields.Add("petColorInfo", petColorInfo);
}

void SkillPetStopInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("EffectPosType", EffectPosType);
    fields.Add("LastTime", LastTime);
}

WM_COMPONENT(SkillPetStopInfoMono);

void SkillPetStopInfoMono::Describe(Fields& fields) {
    fields.Add("petStopInfo", petStopInfo);
}

// `Visible` is false unless the text sets it, so a record that names only its pets hides them.
void SkillPetVisibleInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("EffectPosType", EffectPosType);
    fields.Add("Visible", Visible);
}

WM_COMPONENT(SkillPetVisibleInfoMono);

void SkillPetVisibleInfoMono::Describe(Fields& fields) {
    fields.Add("petVisibleInfo", petVisibleInfo);
}

// Has no position settings, so `EffectPos` or `EffectPosType` in its text is refused as unknown.
void SkillCameraEffectInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("EffectFolder", EffectFolder);
    fields.Add("EffectName", EffectName);
}

WM_COMPONENT(SkillCameraEffectInfoMono);

void SkillCameraEffectInfoMono::Describe(Fields& fields) {
    fields.Add("cameraEffectInfo", cameraEffectInfo);
}

void SkillCameraPositionInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("EffectPosType", EffectPosType);
    fields.Add("EffectPos", EffectPos);
}

WM_COMPONENT(SkillCameraPositionInfoMono);

void SkillCameraPositionInfoMono::Describe(Fields& fields) {
    // The same name as in `SkillCameraMoveInfoMono`, but for another kind of record; the
    // component's type tells them apart.
    fields.Add("cameraMoveInfo", cameraMoveInfo);
}

void SkillCameraMoveInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("TriggerName", TriggerName);
}

WM_COMPONENT(SkillCameraMoveInfoMono);

void SkillCameraMoveInfoMono::Describe(Fields& fields) {
    fields.Add("cameraMoveInfo", cameraMoveInfo);
}

// The distances and the four parts of the rotation are separate settings, and whichever the text
// leaves out is 0.
void SkillCameraShakeInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("DistanceX", DistanceX);
    fields.Add("DistanceY", DistanceY);
    fields.Add("DistanceZ", DistanceZ);
    fields.Add("RotationX", RotationX);
    fields.Add("RotationY", RotationY);
    fields.Add("RotationZ", RotationZ);
    fields.Add("RotationW", RotationW);
    fields.Add("ShakeSpeed", ShakeSpeed);
    fields.Add("DecreaseMultiplier", DecreaseMultiplier);
    fields.Add("ShakeNumber", ShakeNumber);
    fields.Add("LoopTimes", LoopTimes);
}

WM_COMPONENT(SkillCameraShakeInfoMono);

void SkillCameraShakeInfoMono::Describe(Fields& fields) {
    fields.Add("cameraShakeInfo", cameraShakeInfo);
}

// The length is called `TotalTime` here, not `LastTime` as in the tint and the freeze, and the
// wrong one of the two is refused.
void SkillNoShowSceneInfo::DescribeRecord(Fields& fields) {
    fields.Add("Time", Time);
    fields.Add("TotalTime", TotalTime);
}

WM_COMPONENT(SkillNoShowSceneInfoMono);

void SkillNoShowSceneInfoMono::Describe(Fields& fields) {
    fields.Add("noShowSceneInfo", noShowSceneInfo);
}

// Belongs to a pet's model and not to a show, so it has no `Time`. `SkillPetInfo::TriggerFor` uses
// an entry only if both the show's name and `EffectPosType` match the step.
void SkillPetSpeficMove::DescribeRecord(Fields& fields) {
    fields.Add("SkillName", SkillName);
    fields.Add("EffectPosType", EffectPosType);
    fields.Add("BodyAnimName", BodyAnimName);
}

WM_COMPONENT(SkillPetSpeficMoveMono);

void SkillPetSpeficMoveMono::Describe(Fields& fields) {
    fields.Add("petSpeficMove", petSpeficMove);
}

}  // namespace wm
