#pragma once

class GameServer;

// Each family of requests adds its handlers to the server.
void AddUserHandlers(GameServer& server);
void AddUserStateHandlers(GameServer& server);
void AddCommonHandlers(GameServer& server);
void AddCommerceHandlers(GameServer& server);
void AddStatisticHandlers(GameServer& server);
void AddSocialHandlers(GameServer& server);
void AddPrivacyHandlers(GameServer& server);
void AddMultiplayerHandlers(GameServer& server);
