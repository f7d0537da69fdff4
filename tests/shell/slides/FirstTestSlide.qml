import QtQuick
import Lettaro

SlideBase {
    id: root

    objectName: "FirstTestSlide"
    width: 750
    height: 1334

    SlideFrame {
        title: "FirstTestSlide"
        onSwiped: (movement) => root.OnBeginDrag(movement)
    }
}
