#pragma once

#include <QString>

/// A room template of the game server, such as "pvp_direct_challenge".
struct RoomTemplateName {
    explicit RoomTemplateName(QString identifier) : Identifier(std::move(identifier)) {}
    QString Identifier;
};

/// A matchmaker of the game server, such as "normal_random_game".
struct MatchmakerTemplateName {
    explicit MatchmakerTemplateName(QString identifier) : Identifier(std::move(identifier)) {}
    QString Identifier;
};
