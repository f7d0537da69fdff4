/*
 * Checks the two directions of picture addresses: `Relative` strips the server from an address
 * that belongs to it, and `Resolved` puts the current server in front of a relative one. Addresses
 * elsewhere pass through both unchanged.
 */
#include "foundation/core/PictureAddress.h"
#include "support/Testing.h"

TEST(PictureAddress, AnAddressOnTheServerIsKeptRelativeOnAnyPortAndMadeWholeAgainstTheServerOfTheMoment)
{
    struct Case {
        QString address, server, relative;
    };
    // On the loopback host a differing or absent port still counts as the same server, and a query
    // is kept. A server with a path claims only addresses below that path, and a different scheme
    // makes it a different server.
    const QList<Case> cases = {
        {"http://127.0.0.1:41234/images/ab", "http://127.0.0.1:5000/", "images/ab"},
        {"http://127.0.0.1/images/ab?v=2", "http://127.0.0.1:5000/", "images/ab?v=2"},
        {"https://lettaro.example/game/images/ab", "https://lettaro.example/game/", "images/ab"},
        {"https://lettaro.example/images/ab", "https://lettaro.example/game/", "https://lettaro.example/images/ab"},
        {"https://pics.example.com/images/ab", "https://lettaro.example/", "https://pics.example.com/images/ab"},
        {"http://lettaro.example/images/ab", "https://lettaro.example/", "http://lettaro.example/images/ab"},
        {"images/ab", "http://127.0.0.1:5000/", "images/ab"},
        {"http://127.0.0.1:4000/images/ab", "", "http://127.0.0.1:4000/images/ab"},
        {"", "http://127.0.0.1:5000/", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(PictureAddress::Relative(each.address, each.server), each.relative) << each.address;

    EXPECT_EQ(PictureAddress::Resolved("images/ab", "http://127.0.0.1:5000/"), "http://127.0.0.1:5000/images/ab");
    // The server has no slash at its end here, and one is put in between.
    EXPECT_EQ(PictureAddress::Resolved("images/ab", "https://lettaro.example/game"),
              "https://lettaro.example/game/images/ab");
    EXPECT_EQ(PictureAddress::Resolved("https://pics.example.com/a.png", "http://127.0.0.1:5000/"),
              "https://pics.example.com/a.png");
    EXPECT_EQ(PictureAddress::Resolved("images/ab", ""), "images/ab");
    EXPECT_EQ(PictureAddress::Resolved("", "http://127.0.0.1:5000/"), "");
}
