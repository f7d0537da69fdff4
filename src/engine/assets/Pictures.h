#pragma once

#include <QImage>
#include <QString>

class QQmlEngine;

/// A picture is named by a text: a colour emoji such as "🦊", or a drawing such as "chests/gold" for
/// content/pictures/chests/gold.svg.
namespace Pictures {

bool Exists(const QString& name);
/// Fitted into `size`. A missing picture is a fault, and gives an empty image.
QImage Render(const QString& name, QSize size);

/// Draws on a worker, ahead of their first showing, the emoji that these tables of content/ name anywhere (such as
/// "properties/ProgressionRewardTable"), so that no frame has to unpack them from the font. They stay drawn.
void DrawAhead(const QStringList& tables);

/// Serves them to templates as "image://picture/NAME", keeping the last few drawn.
void Install(QQmlEngine& engine);
/// What the recent pictures take, at most a few megabytes.
qsizetype RecentBytes();
/// For shutting down.
void ForgetRecent();

} // namespace Pictures
