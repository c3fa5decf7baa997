// Turns the GUI's order into batches each frame, and draws them in the GUI's two passes.
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/gui/atlas.h"
#include "engine/gui/custom_widget.h"
#include "engine/gui/draw/gui_batch.h"
#include "engine/gui/draw/gui_shader.h"
#include "engine/gui/draw/screen_cover.h"
#include "engine/gui/font.h"
#include "engine/gui/ui_root.h"
#include "engine/render/particle_sprites.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace wm {
namespace {

class GuiPainter {
public:
    void Prepare() {
        const GuiOrder& order = GuiOrder::Current();
        if (std::exchange(orderVersion, order.Version()) != order.Version()) {
            Regroup(order, order.Widgets());
        } else if (Time::UnscaledNow() >= sparesDue) {
            DropOldSpares();
        }
        for (const Run& run : runs) {
            if (run.batch) {
                run.batch->Update(order, run.slots);
            }
        }
        const GuiSlot<Widget>* cover = FrontCover(order);
        firstShown = cover ? RunOf(*cover) : 0;
        Renderer::SetScreenCovered(cover != nullptr);
    }

    void Draw(bool behindScene) {
        // The process's first frames, the start-up's, wait for the driver's compiling, the fonts and the
        // pixels of the shared atlas, not a window's first.
        if (!std::exchange(warmed, true)) {
            GuiShader::Warm();
            Font::Warm();
            ParticleSprites::Warm();
            if (const Ref<Atlas>& atlas = Atlas::Default()) {
                warming = atlas->GetTexture();
            }
            // A model's picture resolves its samples when the GUI binds it.
            RenderTarget::WarmResolve();
        }
        if (warming && warming->AwaitPrepared(Texture::Alpha::Premultiplied)) {
            warming = nullptr;
        }
        const GuiOrder& order = GuiOrder::Current();
        if (order.Version() != orderVersion) {
            Prepare();
        }
        for (std::size_t index = firstShown; index < runs.size(); ++index) {
            const Run& run = runs[index];
            const GuiLayer& layer = order.LayerOf(run.slots.front());
            if (layer.behindScene == behindScene) {
                Guard("Drawing the GUI", [&] { DrawRun(run, layer, order.AlphaOf(run.slots.front())); });
            }
        }
    }

private:
    /// Neighbours in one panel with their batch, or a single widget that draws itself.
    struct Run {
        GuiBatch::Slots slots;
        /// Taken while it lives: a run outlasts its widgets until the next regroup.
        Handle<Widget> first;
        CustomWidget* custom;
        std::unique_ptr<GuiBatch> batch;
        /// Only compared: the panel may be gone.
        const Panel* panel = nullptr;
    };

    // A run that begins with the same widget as before keeps its batch, so other panels are not rebuilt. One
    // that went away, as a closed window's do, is kept a while for its widgets' return: a long list's batch
    // is large, and made afresh it would take its storage from fresh pages at each re-open. Kept longer, the
    // batches of every window passed through stood in the heap and in the driver, tens of megabytes.
    void Regroup(const GuiOrder& order, GuiBatch::Slots slots) {
        earlier.clear();
        // A run that goes away adds a spare: room made ahead keeps that out of the frames that follow.
        const std::size_t room = std::bit_ceil(std::max(kRunsRoom, runs.size() + spares.size()));
        earlier.reserve(room);
        spares.reserve(room);
        runs.reserve(room);
        ended.reserve(room);
        const double now = Time::UnscaledNow();
        for (Run& run : runs) {
            if (run.batch) {
                ended.push_back({run.first, run.panel, run.slots.size(), std::move(run.batch), now});
            }
        }
        // The spares stay in the order of their first widgets, which live where they are: after many windows
        // there are hundreds of them, and only the runs just ended need sorting.
        std::ranges::sort(ended, {}, &Earlier::Key);
        std::erase_if(spares, [now](const Earlier& spare) { return !spare.first || spare.IsOld(now); });
        std::ranges::merge(std::make_move_iterator(ended.begin()), std::make_move_iterator(ended.end()),
                           std::make_move_iterator(spares.begin()), std::make_move_iterator(spares.end()),
                           std::back_inserter(earlier), {}, &Earlier::Key, &Earlier::Key);
        ended.clear();
        spares.clear();
        runs.clear();
        for (const GuiSlot<Widget>& slot : slots) {
            auto* custom = (slot.element->Type().kinds & ComponentKind::kCustomWidget) != 0
                               ? static_cast<CustomWidget*>(slot.element)
                               : nullptr;
            if (custom) {
                runs.push_back({{&slot, 1}, custom, custom, nullptr});
            } else if (!runs.empty() && !runs.back().custom &&
                       runs.back().slots.front().layer == slot.layer) {
                runs.back().slots = {runs.back().slots.data(), runs.back().slots.size() + 1};
            } else {
                runs.push_back({{&slot, 1},
                                slot.element,
                                nullptr,
                                TakeEarlier(slot.element),
                                order.LayerOf(slot).panel});
            }
        }
        // Only once every run has found its own: a panel's batch would otherwise go to a run whose first
        // widget merely lies in the same panel.
        for (Run& run : runs) {
            if (!run.custom && !run.batch) {
                std::unique_ptr<GuiBatch> kept = TakeEarlierOf(run.panel);
                run.batch = kept ? std::move(kept) : std::make_unique<GuiBatch>();
            }
        }
        KeepSpares();
        earlier.clear();
        NoteSparesDue();
    }

    void DropOldSpares() {
        std::erase_if(spares, [now = Time::UnscaledNow()](const Earlier& spare) { return spare.IsOld(now); });
        NoteSparesDue();
    }

    void NoteSparesDue() {
        sparesDue = std::numeric_limits<double>::infinity();
        for (const Earlier& spare : spares) {
            sparesDue = std::min(sparesDue, spare.endedAt + kSpareSeconds);
        }
    }

    std::unique_ptr<GuiBatch> TakeEarlier(const Widget* first) {
        const auto found = std::ranges::lower_bound(earlier, first, {}, &Earlier::Key);
        return found != earlier.end() && found->Key() == first ? std::move(found->batch) : nullptr;
    }

    // A scrolled list's run begins with another row whenever its first rows fall dormant. The batch its
    // panel used last then serves it: one of its own for each first row made the list's vertices anew in
    // fresh driver storage at every such step, and stood as a spare, holding that storage, for each row
    // passed.
    std::unique_ptr<GuiBatch> TakeEarlierOf(const Panel* panel) {
        Earlier* latest = nullptr;
        for (Earlier& left : earlier) {
            if (panel && left.batch && left.panel == panel && (!latest || left.endedAt > latest->endedAt)) {
                latest = &left;
            }
        }
        return latest ? std::move(latest->batch) : nullptr;
    }

    // Those of the runs gone last come first, up to a bound on the widgets they were made for.
    void KeepSpares() {
        std::size_t widgets = 0;
        for (Earlier& left : earlier) {
            if (left.batch && left.first && widgets + left.widgets <= kMostSpareWidgets) {
                widgets += left.widgets;
                spares.push_back(std::move(left));
            }
        }
    }

    static void DrawRun(const Run& run, const GuiLayer& layer, float alpha) {
        const Rect pixels{GuiSpace::ToScreen(layer.clip.min), GuiSpace::ToScreen(layer.clip.max)};
        Gl::SetScissor(pixels);
        if (run.batch) {
            run.batch->Draw(layer);
        } else if (alpha >= Widget::kFaintestAlpha) {
            const Rect screen = GuiSpace::ScreenRect();
            const Mat4 projection =
                glm::orthoLH_NO(screen.min.x, screen.max.x, screen.min.y, screen.max.y,
                                -GuiDrawContext::kDepthRange, GuiDrawContext::kDepthRange);
            run.custom->Draw({projection, pixels, alpha});
        }
    }

    /// The frontmost cover that hides the whole screen, or null.
    static const GuiSlot<Widget>* FrontCover(const GuiOrder& order) {
        const GuiSlot<Widget>* front = nullptr;
        for (const Widget* cover : ScreenCover::Widgets()) {
            const GuiSlot<Widget>* slot = SlotOf(order, *cover);
            if (slot && (!front || slot > front) && !order.LayerOf(*slot).behindScene &&
                ScreenCover::Hides(*cover)) {
                front = slot;
            }
        }
        return front;
    }

    static const GuiSlot<Widget>* SlotOf(const GuiOrder& order, const Widget& widget) {
        const auto& widgets = order.Widgets();
        const auto found = std::ranges::find_if(
            widgets, [&](const GuiSlot<Widget>& slot) { return slot.element == &widget; });
        return found == widgets.end() ? nullptr : &*found;
    }

    std::size_t RunOf(const GuiSlot<Widget>& slot) const {
        const auto holds = [&](const Run& run) {
            return &slot >= run.slots.data() && &slot < run.slots.data() + run.slots.size();
        };
        return static_cast<std::size_t>(std::ranges::find_if(runs, holds) - runs.begin());
    }

    struct Earlier {
        Handle<Widget> first;
        const Panel* panel;
        /// How many widgets its run had.
        std::size_t widgets;
        std::unique_ptr<GuiBatch> batch;
        double endedAt = 0;

        const Widget* Key() const { return first.Get(); }
        bool IsOld(double now) const { return now - endedAt >= kSpareSeconds; }
    };

    /// About a long list's window or two.
    static constexpr std::size_t kMostSpareWidgets = 1 << 15;
    /// A window closed and opened again soon.
    static constexpr double kSpareSeconds = 30;
    /// More runs and spares than a screen's windows make.
    static constexpr std::size_t kRunsRoom = 128;

    std::vector<Run> runs;
    /// The batches of the runs before a regroup, by their first widget; kept to reuse its storage.
    std::vector<Earlier> earlier;
    /// The batches of the runs before a regroup, while it sorts them.
    std::vector<Earlier> ended;
    /// The batches of runs that went away, while their first widget lives.
    std::vector<Earlier> spares;
    /// When the oldest spare goes.
    double sparesDue = std::numeric_limits<double>::infinity();
    int orderVersion = -1;
    bool warmed = false;
    /// The shared atlas, until its pixels have come.
    Ref<Texture> warming;
    /// Those before it lie under a cover.
    std::size_t firstShown = 0;
};

[[maybe_unused]] const bool kHooked = [] {
    static GuiPainter& painter = *new GuiPainter;
    Renderer::OnPrepare().Add(nullptr, [] { painter.Prepare(); });
    Renderer::On(Renderer::Pass::GuiBehind).Add(nullptr, [] { painter.Draw(true); });
    Renderer::On(Renderer::Pass::Gui).Add(nullptr, [] { painter.Draw(false); });
    return true;
}();

}  // namespace
}  // namespace wm
