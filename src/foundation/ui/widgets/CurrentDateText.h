#pragma once

#include "engine/scene/Node.h"

/// Writes today's date, in the device's long form, into the label it sits in, once, as it starts.
class CurrentDateText : public Node {
    Q_OBJECT

protected:
    void OnStart() override;
};
