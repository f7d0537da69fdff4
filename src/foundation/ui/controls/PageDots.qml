import QtQuick
import Lettaro

// A centred row of page dots.
PaginationContainer {
    id: root

    dotPrefab: Component { PageDot {} }
    dotParent: row
    implicitWidth: row.implicitWidth
    implicitHeight: 28

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 10
    }
}
