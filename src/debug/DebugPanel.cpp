/*
 * Keeps the debug sheet's rows in one object that outlives the sheet, and serves them to the QML
 * view. The singleton creates and destroys the view, and the view's script reads the rows back
 * through the singleton. Option runs and values pass straight to DebugOptions, while the console
 * text comes from the debugger controller's log.
 */
#include "debug/DebugPanel.h"

#include "debug/DebugOptions.h"
#include "debug/DebuggerController.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "shell/controller/Controller.h"

QML_TYPE(DebugPanelScript)

DebugPanel& DebugPanel::Instance()
{
    static DebugPanel panel;
    return panel;
}

bool DebugPanel::IsVisible() const
{
    // A non-null pointer is not enough: a view marked as destroyed counts as closed, so Show can
    // create a new one at once.
    return _view && !IsDestroyed(_view);
}

void DebugPanel::Show()
{
    if (IsVisible())
        return;
    _view = Templates::Create<DebugPanelScript>("DebugPanel", Stage::At(Layer::Overlay));
}

void DebugPanel::Hide()
{
    if (IsVisible())
        Destroy(_view);
    _view = nullptr;
}

void DebugPanel::AddSystemInfo(const QString& category, const QString& label, const QString& value)
{
    // Appends without looking for duplicates, so filling the panel twice would double its rows.
    _rows.append({category, label, value});
}

QStringList DebugPanelScript::Rows() const
{
    QStringList rows;
    for (const DebugPanel::InfoRow& row : DebugPanel::Instance().SystemInfo())
        rows.append(row.label + ": " + row.value);
    return rows;
}

void DebugPanelScript::CloseClick()
{
    DebugPanel::Instance().Hide();
}

void DebugPanelScript::OnCreate()
{
    // The callback captures this, so OnDestroy must drop the subscription before the script goes.
    DebugOptions::Current().PropertyChanged.Subscribe(this,
                                                      [this](const QString& name) { emit optionValueChanged(name); });
}

void DebugPanelScript::OnDestroy()
{
    DebugOptions::Current().PropertyChanged.Unsubscribe(this);
}

QVariantList DebugPanelScript::OptionList() const
{
    QVariantList list;
    // Options go out with their name as label and without min, max or step; the property flag
    // tells the view which kind of entry it has.
    for (const DebugOptions::Option& option : DebugOptions::Options())
        list.append(QVariantMap{{"page", option.page},
                                {"category", option.category},
                                {"name", option.name},
                                {"label", option.name},
                                {"property", false}});
    for (const DebugOptions::Property& property : DebugOptions::Properties())
        list.append(QVariantMap{{"page", property.page},
                                {"category", property.category},
                                {"name", property.name},
                                {"label", property.label},
                                {"property", true},
                                {"min", property.min},
                                {"max", property.max},
                                {"step", property.step}});
    return list;
}

void DebugPanelScript::RunOption(const QString& name)
{
    _message = DebugOptions::Current().Run(name);
    emit messageChanged();
}

int DebugPanelScript::OptionValue(const QString& name) const
{
    return DebugOptions::Current().Get(name);
}

void DebugPanelScript::SetOptionValue(const QString& name, int value)
{
    // Emits nothing itself; the view hears of a change through the PropertyChanged subscription
    // made in OnCreate.
    DebugOptions::Current().Set(name, value);
}

QString DebugPanelScript::ConsoleText() const
{
    // The last part of the log that the debugger keeps.
    const QString& log = Global::Controller::GetDebuggerController().Log();
    return log.right(6000);
}
