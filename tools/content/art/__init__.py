"""Turns picture lines and SVG files into plain SVG for the rasteriser."""
