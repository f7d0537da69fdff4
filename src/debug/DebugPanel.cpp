#include "debug/DebugPanel.h"

#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

QML_TYPE(DebugPanelScript)

DebugPanel& DebugPanel::Instance()
{
    static DebugPanel panel;
    return panel;
}

bool DebugPanel::IsVisible() const
{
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
