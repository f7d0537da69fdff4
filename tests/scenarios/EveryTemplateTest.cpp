#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "scenarios/AtHome.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlComponent>
#include <private/qqmlmetatype_p.h>

// Every popup, slide and scene template stands up on the running game's stage, draws two frames and goes away again
// without one fault: no QML warning, no missing text, picture or sound, no exception.

namespace {

bool IsScreen(const QString& path)
{
    // Templates under tests/ belong to the tests that make them, with types of their own.
    if (path.startsWith("../tests/"))
        return false;
    const QString name = path.section('/', -1);
    return path.contains("popups/") || path.contains("scenes/") || name.endsWith("Slide") || name.endsWith("Screen");
}

/// What went wrong while `path` was made, shown and removed; empty when nothing did.
QStringList FaultsOf(const QString& path, Layer layer)
{
    ExpectedFaults faults;
    QStringList found;
    QPointer<QQuickItem> item;
    try {
        item = Templates::Create(path, Stage::At(layer));
    } catch (const std::exception& error) {
        found.append(QString::fromUtf8(error.what()));
    }
    RunFrames(2);
    if (item)
        DestroyImmediately(item);
    RunFrames(1);
    found.append(faults.seen);
    return found;
}

} // namespace

TEST(EveryTemplate, EachPopupSlideAndSceneStandsAndGoesWithoutAFault)
{
    ASSERT_TRUE(StartAtHome());
    QStringList screens;
    for (const QString& path : Templates::All())
        if (IsScreen(path))
            screens.append(path);
    ASSERT_GT(screens.size(), 80) << "the templates were not found";

    QStringList broken;
    for (const QString& path : std::as_const(screens)) {
        // Scenes fill the stage under everything; the rest stand where popups do.
        const Layer layer = path.contains("scenes/") ? Layer::Overlay : Layer::Popups;
        for (const QString& fault : FaultsOf(path, layer))
            broken.append(path + ": " + fault);
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.size() << " faults:\n" << broken.join("\n").toStdString();
}

// A template opens without being compiled or linked at run time: its compiled form is built into the program.
TEST(EveryTemplate, ComesCompiledWithTheProgram)
{
    ASSERT_TRUE(StartAtHome());
    QStringList compiledAtRunTime;
    for (const QString& path : Templates::All()) {
        if (path.startsWith("../tests/"))
            continue;
        auto error = QQmlMetaType::CachedUnitLookupError::NoError;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        const auto* unit =
            QQmlMetaType::findCachedCompilationUnit(Templates::Load(path)->url(), QQmlMetaType::AcceptUntyped, &error);
#else
        const auto* unit = QQmlMetaType::findCachedCompilationUnit(Templates::Load(path)->url(), &error);
#endif
        if (!unit)
            compiledAtRunTime.append(path);
    }
    EXPECT_TRUE(compiledAtRunTime.isEmpty()) << "compiled at run time: " << compiledAtRunTime.join(", ").toStdString();
}
