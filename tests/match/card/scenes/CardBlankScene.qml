import QtQuick

// Nothing, so that a test can leave one scene before it sets up the next.
Item {
    anchors.fill: parent
}
