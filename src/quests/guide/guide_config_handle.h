#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "quests/guide/guide_config.h"

namespace wm {

using GuideSteps = List<Ref<GuideConfig>>;

/// Rewrites the steps of one guide type when it starts, to fit the player's state.
class IGuideCfgHandle {
public:
    virtual ~IGuideCfgHandle() = default;
    virtual std::uint32_t GetGuideType() const { return 0; }
    virtual void HandleGuideConfig(GuideSteps&, const GuideProcessConfig&) {}

protected:
    static int getGuideIndexById(const GuideSteps& steps, std::uint32_t id);

    /// A fresh step that waits for and targets `window`; nothing for an index below 0.
    static void addGuideConfig(GuideSteps& steps, int index, const std::string& window,
                               const std::string& path);
    static void changeGuideConfigBtnPath(GuideSteps& steps, std::uint32_t id, const std::string& path);
    static void removeGuideCfgById(GuideSteps& steps, std::uint32_t id);
};

/// The rune guide points at the first team pet that wears a rune, or shows nothing.
class GuideRuneReinforceCfgHandle : public IGuideCfgHandle {
public:
    static constexpr std::uint32_t kGuideType = 90000;
    std::uint32_t GetGuideType() const override { return kGuideType; }
    void HandleGuideConfig(GuideSteps& steps, const GuideProcessConfig& guide) override;
};

/// The evolution guide has no steps any more.
class GuidePetEvolveCfgHandle : public IGuideCfgHandle {
public:
    static constexpr std::uint32_t kGuideType = 90001;
    std::uint32_t GetGuideType() const override { return kGuideType; }
    void HandleGuideConfig(GuideSteps& steps, const GuideProcessConfig&) override { steps.clear(); }
};

/// Builds the steps of a guide as they are shown: with a step that unfolds the HUD's icons first where
/// need be, and through the adapter of its type.
class GuideConfigHandle {
public:
    GuideConfigHandle();

    void HandleGuideConfig(GuideSteps& steps, const Ref<GuideProcessConfig>& guide) const;
    Ref<IGuideCfgHandle> getGuideCfgHandleByGuideType(std::uint32_t guideType) const;

    static Ref<GuideConfig> MakeStep(const std::string& window, const std::string& path);

private:
    static Ref<GuideConfig> ExpandStep(const GuideConfig& step, bool topExpanded, bool bottomExpanded);

    List<Ref<IGuideCfgHandle>> guideCfgHandleList;
};

}  // namespace wm
