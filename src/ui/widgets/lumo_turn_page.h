#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace wm {

class CenterOnChild;

/// Turns a scroll view by whole pages, which lie under its child "Move". The view rests at the origin on the
/// first page. Fields: pageWidth, effortsFlip, pageNums.
class LumoTurnPage : public Component {
public:
    /// Counted from 1.
    int pageIndex() const { return mPageIndex; }

    /// A page turn's spring is on its way.
    bool IsSpringMove() const { return isSpringMove; }
    Handle<Node> GetCenterSceneNode() const;

    /// Nothing at the first or last page. On a vertical pager the previous page is the one below.
    void PreviousPage();
    void NextPage();

    /// Springs the content that far on from where its last spring aimed, unless that lies beyond the pages.
    void Page(float offset);

    /// Takes the page of a target, when there is a page there.
    bool SetIndexPage(Vec3 target);

    void Describe(Fields& fields) override;

    /// An owner that needs the pager before it wakes may call this itself.
    void Awake() override;

    float pageWidth = 0;

    /// The shortest drag that turns a page.
    int effortsFlip = 50;
    int pageNums = 0;

    /// Called when a page has come to rest in the middle.
    Action<> OnChangePageAction;

private:
    void SetNowLocation();
    void onMomentumMove();
    void SpringPanleMoveEnd();

    Handle<CenterOnChild> uiCenterOnChild;
    int mPageIndex = 1;
    int axis = 0;
    float nowLocation = 0;
    bool isSpringMove = false;
    bool isDrag = false;
    bool inited = false;
};

}  // namespace wm
