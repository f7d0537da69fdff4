import QtQuick
import Lettaro
import Templates

// A scene with a slide stack, for the stack's tests.
Item {
    anchors.fill: parent

    Item {
        id: slideParent

        anchors.fill: parent
    }

    SlidesScript {
        objectName: "slides"
        screenParent: slideParent
        backButton: back
        screenTransitionSpeed: 4
    }

    SlideBack {
        id: back
    }
}
