-- What the measuring journeys share: reports on one line each, for bench/window/measure.sh.

function report(what, ...)
    print(("measure %s %s"):format(what, table.concat({ ... }, " ")))
end

-- The frames since measure.restart(), and the peak of memory since then, after any fields given.
function report_span(what, ...)
    local fields = { ... }
    for _, field in ipairs({ ("frames=%d"):format(measure.frames()),
        ("fps=%.1f"):format(measure.frames() / measure.seconds()),
        ("longest_ms=%.2f"):format(measure.longest_ms()),
        ("longest_own_ms=%.2f"):format(measure.longest_own_ms()),
        ("mean_own_ms=%.2f"):format(measure.mean_own_ms()),
        ("own_over_16ms=%d"):format(measure.slow_frames()),
        ("peak_mb=%.1f"):format(measure.peak_mb()) }) do
        table.insert(fields, field)
    end
    report(what, table.unpack(fields))
end
