#pragma once

#include "engine/scene/Node.h"
#include "shell/home/DefaultModel.h"

/// The base of every home tab view. The back key on a view goes back to the home tab; on the home page it quits.
class View : public Node {
    Q_OBJECT
    Q_PROPERTY(int viewType READ ViewTypeNumber WRITE SetViewTypeNumber)

public:
    Default::Model::View ViewType() const { return _viewType; }
    int ViewTypeNumber() const { return int(_viewType); }
    void SetViewTypeNumber(int view) { _viewType = Default::Model::View(view); }

    virtual void OnViewLoaded();
    /// The home page quits on the back key; other views return to it.
    virtual bool QuitsOnBack() const { return false; }

protected:
    bool WantsBackKey() const override;
    void OnBackKey() override;

private:
    Default::Model::View _viewType = Default::Model::View::none;
};
