#pragma once

#include <QString>

/// Names a ranking template of the multiplayer backend.
class RankingTemplateName {
public:
    explicit RankingTemplateName(QString identifier) : _identifier(std::move(identifier)) {}
    const QString& Identifier() const { return _identifier; }

private:
    QString _identifier;
};
