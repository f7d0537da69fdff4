import QtQuick
import Lettaro

// Stands in for the home scene in the start-up tests: start-up ends here.
Item {
    objectName: "home"
    anchors.fill: parent
}
