"""Turns scores and effect lines into Ogg Vorbis."""
