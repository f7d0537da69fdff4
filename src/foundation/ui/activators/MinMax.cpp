#include "foundation/ui/activators/MinMax.h"

#include "engine/core/Random.h"
#include "engine/scene/QmlType.h"

QML_TYPE(MinMax)

double MinMax::Draw() const
{
    if (!Enabled)
        return 1;
    // A generator of its own, so that nothing that must repeat from a seed draws one number fewer or more.
    static Random random(Random::NewSeed());
    return random.Range(float(Min), float(Max));
}
