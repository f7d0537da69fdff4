import QtQuick
import Lettaro

// The light card that content sits on.
Slab {
    color: Theme.panel
    lipColor: Theme.panelLip
    radius: Theme.radiusLarge
    lip: 10
}
