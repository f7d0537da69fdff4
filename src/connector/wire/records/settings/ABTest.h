#pragma once

#include "engine/core/Json.h"

/// One test the user takes part in: its name, the group the server put the user in, and that group's data.
struct ABTest {
    QString data;
    QString group;
    QString name;

    void Members(JsonMembers& member)
    {
        member("data", data);
        member("group", group);
        member("name", name);
    }
};
