import QtQuick
import Lettaro

Item {
    objectName: "other"
    anchors.fill: parent
}
