/*
 * Tells apart two kinds of moving object: cars and planes.
 */
#pragma once

enum class MovingObjectType { Car, Plane };
