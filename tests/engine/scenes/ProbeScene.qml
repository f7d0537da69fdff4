import QtQuick
import Lettaro

Node {
    objectName: "probe"
    anchors.fill: parent
}
