import QtQuick
import Lettaro

// A line graph: `series` is a list of { name, points } with points at x = 0, 1, ...; `origin` and `size` are the
// vertical view. The first curve is the player's, the second the rival's.
Canvas {
    id: graph

    property var series: []
    property real origin: 0
    property real size: 100
    readonly property var colours: [Theme.violet, Theme.accent]

    implicitWidth: 600
    implicitHeight: 260
    onSeriesChanged: requestPaint()
    onOriginChanged: requestPaint()
    onSizeChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        const pad = 24
        context.reset()
        context.strokeStyle = Theme.panelLip
        context.lineWidth = 2
        for (let line = 0; line <= 3; ++line) {
            const y = pad + (height - 2 * pad) * line / 3
            context.beginPath()
            context.moveTo(pad, y)
            context.lineTo(width - pad, y)
            context.stroke()
        }
        for (let s = 0; s < graph.series.length; ++s) {
            const points = graph.series[s].points
            if (!points || points.length === 0)
                continue
            const last = Math.max(1, points.length - 1)
            const at = (point) => Qt.point(pad + (width - 2 * pad) * point.x / last,
                                           height - pad - (height - 2 * pad) * (point.y - graph.origin) / Math.max(1, graph.size))
            context.strokeStyle = graph.colours[s % graph.colours.length]
            context.fillStyle = context.strokeStyle
            context.lineWidth = 8
            context.lineJoin = "round"
            context.beginPath()
            for (let i = 0; i < points.length; ++i) {
                const p = at(points[i])
                if (i === 0)
                    context.moveTo(p.x, p.y)
                else
                    context.lineTo(p.x, p.y)
            }
            context.stroke()
            for (let i = 0; i < points.length; ++i) {
                const p = at(points[i])
                context.beginPath()
                context.arc(p.x, p.y, 10, 0, Math.PI * 2)
                context.fill()
            }
        }
    }
}
