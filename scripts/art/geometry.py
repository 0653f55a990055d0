"""Plane geometry that the drawing scripts share."""


def inside(point, poly):
    """Whether point lies inside the polygon (even-odd rule)."""
    x, y = point
    result = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result
