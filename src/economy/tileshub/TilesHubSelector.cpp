/*
 * Steers the hub view's filter from a bar and a fold-out list. Taps go on to the view, while this
 * class keeps the list's open state and its option copies. Opening marks the list open at once,
 * but an animated closing is done only when the hide clip's key frame arrives. The view must be
 * set before OnCreate, which builds the options from its filters.
 */
#include "economy/tileshub/TilesHubSelector.h"

#include "economy/tileshub/TilesHubView.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/widgets/MultiTextTitle.h"

QML_TYPE(Economy::TilesHubSelector, "TilesHubSelector")

namespace Economy {

QQuickItem* TilesHubSelector::HubView() const
{
    return _tilesHubView;
}

void TilesHubSelector::SetHubView(QQuickItem* view)
{
    // The cast needs the full type, which the header only forward-declares, and gives null for any
    // other item.
    _tilesHubView = qobject_cast<TilesHubView*>(view);
}

void TilesHubSelector::OnCreate()
{
    // Connected by name because QQuickItem declares no clicked signal of its own; Qt checks such
    // names only at run time.
    connect(_prevFilterButton, SIGNAL(clicked()), this, SLOT(PreviousClicked()));
    connect(_nextFilterButton, SIGNAL(clicked()), this, SLOT(NextClicked()));
    for (QQuickItem* button : _openDropdownBtns)
        connect(button, SIGNAL(clicked()), this, SLOT(ToggleDropdown()));
    for (QQuickItem* button : _closeDropdownBtns)
        connect(button, SIGNAL(clicked()), this, SLOT(CloseClicked()));
    PopulateDropdownOptions(_tilesHubView->Filters());
    CloseDropdown(true);
}

void TilesHubSelector::PreviousClicked()
{
    _tilesHubView->PreviousFilter();
    CloseDropdown(false);
}

void TilesHubSelector::NextClicked()
{
    _tilesHubView->NextFilter();
    CloseDropdown(false);
}

void TilesHubSelector::ToggleDropdown()
{
    // Still true while the hide clip runs, so a tap then plays that clip again instead of opening
    // the list.
    if (_dropdownOpen)
        CloseDropdown(false);
    else
        OpenDropdown();
}

void TilesHubSelector::OptionClicked(int filterType)
{
    // A choice in the list is no step of the filter, so it reports nothing.
    _tilesHubView->SelectFilter(TilesFilterType(filterType), false, true);
    CloseDropdown(false);
}

// Only appends, so a second call would list the filters twice. Type 2 gives a copy named
// "filter2", whose filterType comes back through OptionClicked.
void TilesHubSelector::PopulateDropdownOptions(const QList<FilterSettings*>& options)
{
    for (const FilterSettings* option : options) {
        QQuickItem* copy = Templates::Create(_dropdownOptionTemplate.data(), _dropdownOptionsRoot);
        copy->setProperty("filterType", option->TypeNumber());
        copy->setObjectName("filter" + QString::number(option->TypeNumber()));
        if (QQuickItem* icon = FindNamed(copy, _optionIconPath))
            icon->setProperty("name", option->icon);
        if (QQuickItem* text = FindNamed(copy, _optionTextPath))
            text->setProperty("text", option->Label());
        _optionGOs.append(copy);
    }
}

QList<QQuickItem*> TilesHubSelector::Options() const
{
    QList<QQuickItem*> options;
    for (const auto& option : _optionGOs)
        options.append(option);
    return options;
}

void TilesHubSelector::OpenDropdown()
{
    // A closing still under way would end by hiding the list again.
    Animation()->FindClip(_dropdownHideAnim).Stop();
    _dropdownCanvasGroup->setVisible(true);
    _overlayGO->setVisible(true);
    Animation()->PlayClip(_dropdownShowAnim);
    _dropdownOpen = true;
}

void TilesHubSelector::CloseDropdown(bool instant)
{
    if (!instant) {
        // The list stays visible and marked open until OnKeyFrame gets "DropdownClosed"; a hide
        // clip without that key frame would leave it so.
        Animation()->PlayClip(_dropdownHideAnim);
        return;
    }
    // Folded up, ready for the next opening.
    _dropdownOptionsRoot->setProperty("yScale", 0);
    Anim_OnDropdownClosed();
}

void TilesHubSelector::OnKeyFrame(const QString& event)
{
    if (event == "DropdownClosed")
        Anim_OnDropdownClosed();
}

void TilesHubSelector::Anim_OnDropdownClosed()
{
    _dropdownCanvasGroup->setVisible(false);
    _overlayGO->setVisible(false);
    _dropdownOpen = false;
}

void TilesHubSelector::SetTitle(const QString& text)
{
    // A MultiTextTitle takes the text through its own method; any other item gets it as a
    // property.
    if (auto* title = qobject_cast<MultiTextTitle*>(_selectorTitle.data()))
        title->SetText(text);
    else
        _selectorTitle->setProperty("text", text);
}

} // namespace Economy
