import QtQuick
import Lettaro

// The day over the first message of a day.
DateBubble {
    width: chip.width
    height: chip.height
    bubbleText: chip

    Chip {
        id: chip

        fontSize: Theme.textSmall
    }
}
