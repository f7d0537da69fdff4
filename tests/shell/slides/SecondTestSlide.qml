import QtQuick
import Lettaro

SlideBase {
    id: root

    objectName: "SecondTestSlide"
    width: 750
    height: 1334

    SlideFrame {
        title: "SecondTestSlide"
        onSwiped: (movement) => root.OnBeginDrag(movement)
    }
}
