#include "connector/wire/records/user/SessionUser.h"
#include "server/TestClient.h"
#include "support/Testing.h"

TEST(GameServer, Starts)
{
    GameServer server(TemporaryFolder());
    TestClient client(server, "device-1");
    EXPECT_TRUE(client.Send("user/identify"));
}
