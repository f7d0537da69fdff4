import QtQuick
import Lettaro

// A see-through card on the indigo ground, for grouping without weight.
Rectangle {
    radius: Theme.radiusLarge
    color: Theme.veil
}
